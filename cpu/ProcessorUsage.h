#pragma once
// One processor's load in whole percent, through the usage sampler.

#include <cstdint>

#include "cpu/CpuNumber.h"
#include "cpu/IProcessorUsage.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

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
