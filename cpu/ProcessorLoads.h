#pragma once
// Every processor's load over one interval, for reports.

#include <chrono>
#include <cstdint>
#include <vector>

namespace kelcpu {

// Takes a sample, waits `interval`, takes another and gives the whole percentage of every instance
// of the processor object in the order of the data (on the NT family the total comes last; 9x has
// one). Raises the sampler's errors.
std::vector<int32_t> SampleProcessorLoads(std::chrono::milliseconds interval = std::chrono::milliseconds(500));

}  // namespace kelcpu
