#pragma once
// One processor's load in whole percent.

#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorUsage : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750401ULL, 0x5573616765000001ULL};
  // Takes a new sample and gives the load since the sample before, truncated toward zero. A
  // slightly negative load comes back as its 32-bit two's complement.
  virtual Ref<ICpuNumber> LoadPercent() const = 0;
};

}  // namespace kelcpu
