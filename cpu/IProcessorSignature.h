#pragma once
// A processor's signature: type, family, model, stepping and brand index.

#include <string>

#include "cpu/ICpuNumber.h"
#include "cpu/ICpuSignatureInformation.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorSignature : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750004ULL, 0x0000000000000002ULL};
  virtual Ref<ICpuSignatureInformation> CpuType() const = 0;
  virtual Ref<ICpuSignatureInformation> Family() const = 0;
  virtual Ref<ICpuSignatureInformation> Model() const = 0;
  virtual Ref<ICpuSignatureInformation> Stepping() const = 0;
  virtual Ref<ICpuSignatureInformation> BrandId() const = 0;
  // "x86 Family %d Model %d Stepping %d"
  virtual std::string AsText() const = 0;
  virtual Ref<ICpuNumber> RawSignature() const = 0;
  // The family and model as the vendors' manuals (and Linux, lscpu) number them: the extended
  // family added where the 4-bit family is 15, the extended model above the 4-bit model where the
  // family is 6 or 15 (AMD-like vendors: 15).
  virtual Ref<ICpuNumber> DisplayFamily() const = 0;
  virtual Ref<ICpuNumber> DisplayModel() const = 0;
};

}  // namespace kelcpu
