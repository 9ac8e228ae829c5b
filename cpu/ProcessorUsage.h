#pragma once
// One processor's load in whole percent, through the usage sampler.

#include <cstdint>

#include "cpu/CpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorUsage : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750401ULL, 0x5573616765000001ULL};
  // Takes a new sample and gives the load since the sample before, truncated toward zero. A
  // slightly negative load comes back as its 32-bit two's complement.
  virtual Ref<ICpuNumber> LoadPercent() const = 0;
};

class TProcessorUsage final : public TInterfacedObject<IProcessorUsage> {
 public:
  explicit TProcessorUsage(ProcessorIndex index) : index_(index) {}
  Ref<ICpuNumber> LoadPercent() const override;

 private:
  ProcessorIndex index_;
};

// A load fraction as whole percent, truncated toward zero.
int32_t LoadPercentOf(double fraction);

}  // namespace kelcpu
