/*
 * Names a processor from the model-name table by vendor, family and model. When there is no match,
 * it falls back to the vendor's prefix joined to the signature text.
 */
#include "cpu/ProcessorNameLookup.h"

#include "cpu/ProcessorSignature.h"
#include "cpu/tables/NameTables.h"

namespace kelcpu {

std::string GenericProcessorName(uint8_t vendorIndex, const IProcessorSignature& signature) {
  return std::string(VendorInfo(vendorIndex).NamePrefix) + signature.AsText();
}

std::optional<StrId> ModelNameOf(uint8_t vendorIndex, uint32_t family, uint32_t model) {
  // Scans the rows in order, so with duplicate rows the first one wins. No match gives nullopt,
  // and the caller then uses the generic name.
  for (const TModelNameInfo& r : ModelNames)
    if (r.Vendor == vendorIndex && r.Family == family && r.Model == model) return r.Name;
  return std::nullopt;
}

std::string TableProcessorName(const TProcessorContext& context) {
  Ref<IProcessorSignature> signature = Make<IProcessorSignature, TProcessorSignature>(context);
  if (const auto name =
          ModelNameOf(context.Vendor, signature->Family()->Number()->Value(), signature->Model()->Number()->Value()))
    return std::string(LoadStr(*name));
  return GenericProcessorName(context.Vendor, *signature);
}

}  // namespace kelcpu
