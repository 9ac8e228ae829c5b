#include "cpu/ProcessorNameLookup.h"

#include "cpu/ProcessorSignature.h"

namespace kelcpu {
namespace {

struct ModelNameRow {
  uint8_t vendor;
  uint32_t family;
  uint32_t model;
  StrId name;
};

// Families and models a vendor has a name for; everything else gets the generic name. Vendors 1
// and 9 have no rows; Intel's family 6 needs more clues (IntelProcessorLookup.cpp).
constexpr ModelNameRow kModelNames[] = {
    {VendorIntel, 4, 4, StrId::NameIntel80486SX},
    {VendorIntel, 4, 7, StrId::NameIntel80486DX2},
    {VendorIntel, 4, 8, StrId::NameIntel80486DX4},
    {VendorIntel, 5, 0, StrId::NameIntelPentium},
    {VendorIntel, 5, 1, StrId::NameIntelPentium},
    {VendorIntel, 5, 2, StrId::NameIntelPentium},
    {VendorIntel, 5, 3, StrId::NameIntelPentiumOverdrive},
    {VendorIntel, 5, 4, StrId::NameIntelPentiumMMX},
    {VendorIntel, 5, 7, StrId::NameIntelPentium},
    {VendorAmd, 4, 3, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 7, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 8, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 9, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 14, StrId::NameAmdAm5x86},
    {VendorAmd, 4, 15, StrId::NameAmdAm5x86},
    {VendorAmd, 5, 0, StrId::NameAmdK5},
    {VendorAmd, 5, 1, StrId::NameAmdK5},
    {VendorAmd, 5, 2, StrId::NameAmdK5},
    {VendorAmd, 5, 3, StrId::NameAmdK5},
    {VendorAmd, 5, 6, StrId::NameAmdK6},
    {VendorAmd, 5, 7, StrId::NameAmdK6},
    {VendorAmd, 5, 8, StrId::NameAmdK62},
    {VendorAmd, 5, 9, StrId::NameAmdK6III},
    {VendorAmd, 5, 13, StrId::NameAmdK6III},
    {VendorCyrix, 4, 4, StrId::NameCyrixMediaGX},
    {VendorCyrix, 4, 9, StrId::NameCyrixCx5x86},
    {VendorCyrix, 5, 2, StrId::NameCyrix6x86},
    {VendorCyrix, 5, 4, StrId::NameCyrixGXm},
    {VendorCyrix, 6, 0, StrId::NameCyrix6x86MX},
    {VendorCyrix, 6, 5, StrId::NameCyrixM2},
    {VendorCyrix, 6, 6, StrId::NameViaCyrixIII},
    {VendorCyrix, 6, 7, StrId::NameViaCyrixIII},
    {VendorCyrix, 6, 8, StrId::NameViaCyrixIII},
    {VendorCentaur, 5, 4, StrId::NameIdtWinChip},
    {VendorCentaur, 5, 8, StrId::NameIdtWinChip2},
    {VendorCentaur, 5, 9, StrId::NameIdtWinChip3},
    {VendorNexGen, 5, 0, StrId::NameNexGenNx586},
    {VendorUmc, 4, 1, StrId::NameUmcU5D},
    {VendorUmc, 4, 2, StrId::NameUmcU5D},
    {VendorRise, 5, 0, StrId::NameRiseIDragon},
    {VendorRise, 5, 2, StrId::NameRiseIDragonII},
};
static_assert(std::size(kModelNames) == 41, "kModelNames has a row too many or too few");

}  // namespace

std::string GenericProcessorName(uint8_t vendorIndex, const IProcessorSignature& signature) {
  return std::string(VendorInfo(vendorIndex).NamePrefix) + signature.AsText();
}

std::optional<StrId> ModelNameOf(uint8_t vendorIndex, uint32_t family, uint32_t model) {
  for (const ModelNameRow& r : kModelNames)
    if (r.vendor == vendorIndex && r.family == family && r.model == model) return r.name;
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
