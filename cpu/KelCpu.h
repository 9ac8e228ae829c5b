#pragma once
// The library's entry: the process-wide facade, the processor count and per-processor objects.

#include <cstdint>

#include "cpu/IProcessorCount.h"
#include "cpu/IProcessorInformation.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class TKelCpu {
 public:
  Ref<IProcessorInformation> Processor(ProcessorIndex index) const;
  Ref<IProcessorCount> ProcessorCount() const;
  // Decided once, when the library initialises: more than one processor.
  bool IsMultiProcessor() const;
};

// The facade; every call initialises the library first.
TKelCpu& KelCpuInstance();

// KelCpuInstance().Processor(index)->Usage()->LoadPercent() as a signed integer; a new sample
// every call.
int32_t ProcessorLoadPercent(ProcessorIndex index);

}  // namespace kelcpu
