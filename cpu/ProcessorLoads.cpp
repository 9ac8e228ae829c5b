/*
 * Measures load as the change between two samples taken one interval apart, then turns each
 * instance's fraction into a whole percentage.
 */
#include "cpu/ProcessorLoads.h"

#include <thread>

#include "cpu/ProcessorUsage.h"
#include "cpuload/LoadSampler.h"

namespace kelcpu {

std::vector<int32_t> SampleProcessorLoads(std::chrono::milliseconds interval) {
  TakeLoadSample();
  std::this_thread::sleep_for(interval);
  TakeLoadSample();
  std::vector<int32_t> loads;
  for (int32_t i = 0; i < LoadInstanceCount(); ++i) loads.push_back(LoadPercentOf(ProcessorLoadFraction(i)));
  return loads;
}

}  // namespace kelcpu
