/*
 * Walks a performance-data block with bounds-checked reads. The block header leads to the first
 * object, and objects are stepped over by their total lengths until the processor object is found.
 * Its counter definitions are then searched for the processor-time counter, and each instance's
 * counter block yields that counter's raw value. Every read and every step length is checked, and
 * any failure raises the library's message naming the part and the offset.
 */
#include "cpuload/ProcessorObjectReader.h"

#include <string>

#include "cpuload/LoadError.h"
#include "platform/perfdata/PerfDataLayout.h"
#include "platform/perfdata/SystemTimeConversion.h"
#include "text/Format.h"
#include "text/StringTable.h"

namespace kelcpu {
namespace {

using namespace zelvo::platform;

class BlockReader {
 public:
  explicit BlockReader(std::span<const uint8_t> data) : data_(data) {}

  // Copies a T from offset through ReadRecord; when that fails, raises LoadDataOutside with the
  // part's name, the offset and the data size.
  template <class T>
  T Read(uint64_t offset, StrId part) const {
    T record;
    if (!ReadRecord(data_, offset, record))
      RaiseLoadError(Format(LoadStr(StrId::LoadDataOutside),
                            {LoadStr(part), static_cast<int64_t>(offset), static_cast<int64_t>(data_.size())}));
    return record;
  }

  // A length that steps past a record must at least cover the record, or the walk would go round.
  template <class T>
  static void CheckStep(uint64_t offset, uint32_t length, StrId part) {
    if (length < sizeof(T))
      RaiseLoadError(
          Format(LoadStr(StrId::LoadDataShortLength), {LoadStr(part), static_cast<int64_t>(offset), int64_t{length}}));
  }

 private:
  std::span<const uint8_t> data_;
};

// The offset of the processor object.
uint64_t FindProcessorObject(const BlockReader& r, const PERF_DATA_BLOCK& block, PERF_OBJECT_TYPE& object) {
  uint64_t at = block.HeaderLength;
  for (uint32_t i = 0; i < block.NumObjectTypes; ++i) {
    object = r.Read<PERF_OBJECT_TYPE>(at, StrId::LoadPartObject);
    if (object.ObjectNameTitleIndex == kProcessorObjectTitle) return at;
    // Without this check, a TotalByteLength of 0 would read the same object again on every
    // remaining iteration.
    BlockReader::CheckStep<PERF_OBJECT_TYPE>(at, object.TotalByteLength, StrId::LoadPartObject);
    at += object.TotalByteLength;
  }
  // Reached only when none of the NumObjectTypes objects had the processor title.
  RaiseLoadError(StrId::LoadNoProcessorObject);
}

PERF_COUNTER_DEFINITION FindIdleCounter(const BlockReader& r, uint64_t objectAt, const PERF_OBJECT_TYPE& object) {
  // Counter definitions start right after the object's header.
  uint64_t at = objectAt + object.HeaderLength;
  for (uint32_t i = 0; i < object.NumCounters; ++i) {
    const auto counter = r.Read<PERF_COUNTER_DEFINITION>(at, StrId::LoadPartCounter);
    if (counter.CounterNameTitleIndex == kProcessorTimeCounterTitle) return counter;
    BlockReader::CheckStep<PERF_COUNTER_DEFINITION>(at, counter.ByteLength, StrId::LoadPartCounter);
    at += counter.ByteLength;
  }
  RaiseLoadError(StrId::LoadNoUsageCounter);
}

}  // namespace

void ReadProcessorSample(std::span<const uint8_t> data, int32_t instances, ProcessorSample& out) {
  const BlockReader r(data);
  const auto block = r.Read<PERF_DATA_BLOCK>(0, StrId::LoadPartDataBlock);
  PERF_OBJECT_TYPE object;
  const uint64_t objectAt = FindProcessorObject(r, block, object);
  if (instances < 0) instances = object.NumInstances < 0 ? 0 : object.NumInstances;  // no instances: none to read
  const PERF_COUNTER_DEFINITION counter = FindIdleCounter(r, objectAt, object);

  out.Idle.clear();
  // Instances start DefinitionLength bytes after the object, past all its definitions.
  uint64_t at = objectAt + object.DefinitionLength;
  for (int32_t i = 0; i < instances; ++i) {
    const auto instance = r.Read<PERF_INSTANCE_DEFINITION>(at, StrId::LoadPartInstance);
    BlockReader::CheckStep<PERF_INSTANCE_DEFINITION>(at, instance.ByteLength, StrId::LoadPartInstance);
    // Each instance's counter block follows its definition; the counter sits CounterOffset bytes
    // into that block, and the next instance follows the block.
    const uint64_t blockAt = at + instance.ByteLength;
    const auto counters = r.Read<PERF_COUNTER_BLOCK>(blockAt, StrId::LoadPartCounterBlock);
    BlockReader::CheckStep<PERF_COUNTER_BLOCK>(blockAt, counters.ByteLength, StrId::LoadPartCounterBlock);
    out.Idle.push_back(r.Read<int64_t>(blockAt + counter.CounterOffset, StrId::LoadPartCounterValue));
    at = blockAt + counters.ByteLength;
  }
  // The collection time becomes the 100-ns count that ProcessorSample::Time holds.
  if (!SystemTimeToFileTime(block.SystemTime, out.Time)) RaiseLoadError(StrId::LoadDataBadTime);
}

}  // namespace kelcpu
