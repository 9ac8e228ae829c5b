/*
 * The facade is one function-local static, made after the library initialises, and every accessor
 * builds a new object on each call.
 */
#include "cpu/KelCpu.h"

#include "cpu/KelCpuLibrary.h"
#include "cpu/LibraryState.h"
#include "cpu/ProcessorCount.h"
#include "cpu/ProcessorInformation.h"
#include "cpu/ProcessorUsage.h"

namespace kelcpu {

TKelCpu& KelCpuInstance() {
  KelCpuInitialise();
  static TKelCpu facade;
  return facade;
}

Ref<IProcessorInformation> TKelCpu::Processor(ProcessorIndex index) const {
  return Make<IProcessorInformation, TProcessorInformation>(index);
}

Ref<IProcessorCount> TKelCpu::ProcessorCount() const { return Make<IProcessorCount, TProcessorCount>(); }

bool TKelCpu::IsMultiProcessor() const { return IsMultiProcessorMachine(); }

// The unsigned load is cast back, so a slightly negative load stored as two's complement comes out
// here as a small negative number.
int32_t ProcessorLoadPercent(ProcessorIndex index) {
  return static_cast<int32_t>(KelCpuInstance().Processor(index)->Usage()->LoadPercent()->Value());
}

}  // namespace kelcpu
