#include "cpu/ProcessorSignature.h"

#include "text/Format.h"
#include "text/StringTable.h"

namespace kelcpu {
namespace {

struct Decoded {
  uint32_t number;
  bool extended;
};

// Family and model take their extended bits only when the 4-bit field is 15, and add them to 15
// unshifted: model bits 0xF with extended model 1 is model 16.
Decoded Decode(uint32_t v, uint8_t field) {
  switch (field) {
    case FieldCpuType:
      return {(v >> 12) & 3, false};
    case FieldFamily: {
      const uint32_t f = (v >> 8) & 15;
      return f == 15 ? Decoded{((v >> 20) & 255) + 15, true} : Decoded{f, false};
    }
    case FieldModel: {
      const uint32_t m = (v >> 4) & 15;
      return m == 15 ? Decoded{((v >> 16) & 15) + 15, true} : Decoded{m, false};
    }
    case FieldStepping:
      return {v & 15, false};
    case FieldWhole:
      return {v, false};
    default:
      return {0, false};
  }
}

}  // namespace

Ref<ICpuNumber> TCpuSignatureInformation::Number() const { return CpuNumber(Decode(source_->Value(), field_).number); }
Ref<ICpuBoolean> TCpuSignatureInformation::IsExtended() const {
  return CpuBoolean(Decode(source_->Value(), field_).extended);
}

TProcessorSignature::TProcessorSignature(const TProcessorContext& context)
    : context_(context), leaf1_(Cpuid(context.Processor, 1)) {}

Ref<ICpuSignatureInformation> TProcessorSignature::Field(uint8_t field) const {
  return Make<ICpuSignatureInformation, TCpuSignatureInformation>(leaf1_->Eax()->Value(), field);
}

// AMD processors of family 15 from model 5 on may carry the brand index in leaf 0x80000001.
Ref<ICpuSignatureInformation> TProcessorSignature::BrandId() const {
  const uint32_t ebx = leaf1_->Ebx()->Value();
  uint32_t brand = ebx & 0xFF;
  const bool amdRule =
      context_.Vendor == VendorAmd && Family()->Number()->Value() == 15 && Model()->Number()->Value() > 4;
  if (amdRule && ebx == 0) brand = Cpuid(context_.Processor, 0x80000001u)->Ebx()->Value();
  return Make<ICpuSignatureInformation, TCpuSignatureInformation>(brand, FieldWhole);
}

std::string TProcessorSignature::AsText() const {
  return Format(LoadStr(StrId::FmtSignature),
                {int64_t{Family()->Number()->Value()}, int64_t{Model()->Number()->Value()},
                 int64_t{Stepping()->Number()->Value()}});
}

}  // namespace kelcpu
