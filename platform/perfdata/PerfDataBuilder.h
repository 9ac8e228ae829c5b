#pragma once
// Lays out a performance-data block from a description of its objects, the way the performance
// library serves them: 8-byte aligned records, one 64-bit value per counter.

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::platform {

struct PerfCounterDescription {
  uint32_t TitleIndex = 0;
  uint32_t CounterType = 0;
};

struct PerfInstanceDescription {
  std::u16string Name;
  std::vector<int64_t> Values;  // one per counter of the object, in the object's counter order
};

struct PerfObjectDescription {
  uint32_t TitleIndex = 0;
  std::vector<PerfCounterDescription> Counters;
  std::vector<PerfInstanceDescription> Instances;
};

struct PerfDataDescription {
  int64_t CollectionTime = 0;  // 100-ns units since 1601-01-01
  std::u16string SystemName;
  std::vector<PerfObjectDescription> Objects;
};

// Where the records of one object landed, as offsets from the start of the block.
struct PerfObjectPlaces {
  uint32_t Object = 0;
  std::vector<uint32_t> Counters;
  std::vector<uint32_t> Instances;
  std::vector<uint32_t> CounterBlocks;
};

std::vector<uint8_t> BuildPerfData(const PerfDataDescription& description,
                                   std::vector<PerfObjectPlaces>* places = nullptr);

// The processor object: the idle-time counter and the user and privileged times, one instance per
// named processor.
struct ProcessorTimes {
  std::u16string Name;
  int64_t Idle = 0;  // all three in 100-ns units
  int64_t User = 0;
  int64_t Privileged = 0;
};
PerfObjectDescription ProcessorObject(const std::vector<ProcessorTimes>& processors);
// The same with a "_Total" instance after the processors, holding their average.
PerfObjectDescription ProcessorObjectWithTotal(std::vector<ProcessorTimes> processors);

}  // namespace zelvo::platform
