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
};

}  // namespace kelcpu
