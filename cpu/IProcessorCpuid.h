#pragma once
// Which CPUID leaf ranges a processor offers.

#include "cpu/ICpuidInformation.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorCpuid : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750003ULL, 0x0000000000000004ULL};
  virtual Ref<ICpuidInformation> Standard() const = 0;
  virtual Ref<ICpuidInformation> Extended() const = 0;
  virtual Ref<ICpuidInformation> Transmeta() const = 0;
};

}  // namespace kelcpu
