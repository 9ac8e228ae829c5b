#pragma once
// Reads the processor object's idle-time counters and the collection time out of a performance-data
// block, stepping by the offsets and lengths the block carries and never reading outside it.

#include <cstdint>
#include <span>
#include <vector>

namespace kelcpu {

struct ProcessorSample {
  std::vector<int64_t> Idle;  // one raw counter per instance, in the order of the data
  int64_t Time = 0;           // collection time, 100-ns units
};

// Reads `instances` instances, or as many as the object has when `instances` is negative. Raises
// std::runtime_error with the library's message when the object or the counter is missing or when
// a record lies outside `data`; `out` is then unspecified.
void ReadProcessorSample(std::span<const uint8_t> data, int32_t instances, ProcessorSample& out);

}  // namespace kelcpu
