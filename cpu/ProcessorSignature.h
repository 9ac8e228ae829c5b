#pragma once
#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/CpuNumber.h"
#include "cpu/Cpuid.h"
#include "cpu/ICpuSignatureInformation.h"
#include "cpu/IProcessorSignature.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

// Which part of a leaf-1 EAX value a signature field stands for.
enum SignatureField : uint8_t {
  FieldCpuType = 0,
  FieldFamily = 1,
  FieldModel = 2,
  FieldStepping = 3,
  FieldWhole = 4,  // the value undecoded: the brand index
};

class TCpuSignatureInformation final : public TInterfacedObject<ICpuSignatureInformation> {
 public:
  TCpuSignatureInformation(uint32_t source, uint8_t field) : source_(CpuNumber(source)), field_(field) {}
  Ref<ICpuNumber> Number() const override;
  Ref<ICpuBoolean> IsExtended() const override;

 private:
  Ref<ICpuNumber> source_;
  uint8_t field_;
};

// Executes leaf 1 once, at construction, and decodes from that register set; the vendor decides
// where the brand index is.
class TProcessorSignature final : public TInterfacedObject<IProcessorSignature> {
 public:
  explicit TProcessorSignature(const TProcessorContext& context);
  Ref<ICpuSignatureInformation> CpuType() const override { return Field(FieldCpuType); }
  Ref<ICpuSignatureInformation> Family() const override { return Field(FieldFamily); }
  Ref<ICpuSignatureInformation> Model() const override { return Field(FieldModel); }
  Ref<ICpuSignatureInformation> Stepping() const override { return Field(FieldStepping); }
  Ref<ICpuSignatureInformation> BrandId() const override;
  std::string AsText() const override;
  Ref<ICpuNumber> RawSignature() const override { return leaf1_->Eax(); }

 private:
  Ref<ICpuSignatureInformation> Field(uint8_t field) const;
  TProcessorContext context_;
  Ref<ICpuid> leaf1_;
};

}  // namespace kelcpu
