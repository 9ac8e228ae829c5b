#pragma once
// The published performance-data records, byte for byte: a data block header, then per object an
// object type, its counter definitions and its instances, each instance followed by a counter
// block. The 64-bit members sit on 8-byte boundaries as the published headers lay them out, so
// the sizes and offsets below hold on any compiler. Readers copy records out of a byte buffer
// (see ReadRecord) and never cast into it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace zelvo::platform {

struct SYSTEMTIME {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
};

struct PERF_DATA_BLOCK {
  char16_t Signature[4];  // "PERF"
  uint32_t LittleEndian;
  uint32_t Version;
  uint32_t Revision;
  uint32_t TotalByteLength;
  uint32_t HeaderLength;  // offset of the first object
  uint32_t NumObjectTypes;
  int32_t DefaultObject;
  SYSTEMTIME SystemTime;  // time of collection
  alignas(8) int64_t PerfTime;
  alignas(8) int64_t PerfFreq;
  alignas(8) int64_t PerfTime100nSec;
  uint32_t SystemNameLength;
  uint32_t SystemNameOffset;
};

struct PERF_OBJECT_TYPE {
  uint32_t TotalByteLength;   // to the next object
  uint32_t DefinitionLength;  // to the first instance
  uint32_t HeaderLength;      // to the first counter definition
  uint32_t ObjectNameTitleIndex;
  uint32_t ObjectNameTitle;  // a 32-bit field in the data, whatever the reader's pointer size
  uint32_t ObjectHelpTitleIndex;
  uint32_t ObjectHelpTitle;
  uint32_t DetailLevel;
  uint32_t NumCounters;
  int32_t DefaultCounter;
  int32_t NumInstances;  // -1: the object has no instances
  uint32_t CodePage;
  alignas(8) int64_t PerfTime;
  alignas(8) int64_t PerfFreq;
};

struct PERF_COUNTER_DEFINITION {
  uint32_t ByteLength;  // to the next definition
  uint32_t CounterNameTitleIndex;
  uint32_t CounterNameTitle;
  uint32_t CounterHelpTitleIndex;
  uint32_t CounterHelpTitle;
  int32_t DefaultScale;
  uint32_t DetailLevel;
  uint32_t CounterType;
  uint32_t CounterSize;
  uint32_t CounterOffset;  // from the start of the counter block
};

struct PERF_INSTANCE_DEFINITION {
  uint32_t ByteLength;  // to the instance's counter block (the definition and its name)
  uint32_t ParentObjectTitleIndex;
  uint32_t ParentObjectInstance;
  int32_t UniqueID;
  uint32_t NameOffset;
  uint32_t NameLength;  // in bytes, with the terminating NUL
};

struct PERF_COUNTER_BLOCK {
  uint32_t ByteLength;  // the block and its counters: the offset of the next instance
};

static_assert(sizeof(SYSTEMTIME) == 16);
static_assert(offsetof(PERF_DATA_BLOCK, TotalByteLength) == 20);
static_assert(offsetof(PERF_DATA_BLOCK, HeaderLength) == 24);
static_assert(offsetof(PERF_DATA_BLOCK, NumObjectTypes) == 28);
static_assert(offsetof(PERF_DATA_BLOCK, SystemTime) == 36);
static_assert(offsetof(PERF_DATA_BLOCK, PerfTime) == 56);
static_assert(offsetof(PERF_DATA_BLOCK, PerfTime100nSec) == 72);
static_assert(offsetof(PERF_DATA_BLOCK, SystemNameOffset) == 84);
static_assert(sizeof(PERF_DATA_BLOCK) == 88);
static_assert(offsetof(PERF_OBJECT_TYPE, ObjectNameTitleIndex) == 12);
static_assert(offsetof(PERF_OBJECT_TYPE, NumCounters) == 32);
static_assert(offsetof(PERF_OBJECT_TYPE, NumInstances) == 40);
static_assert(offsetof(PERF_OBJECT_TYPE, PerfTime) == 48);
static_assert(sizeof(PERF_OBJECT_TYPE) == 64);
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterNameTitleIndex) == 4);
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterOffset) == 36);
static_assert(sizeof(PERF_COUNTER_DEFINITION) == 40);
static_assert(sizeof(PERF_INSTANCE_DEFINITION) == 24);
static_assert(sizeof(PERF_COUNTER_BLOCK) == 4);

// Title indexes and counter types of the processor object as the performance library names them.
constexpr uint32_t kProcessorObjectTitle = 238;
constexpr uint32_t kProcessorTimeCounterTitle = 6;  // idle time, 100-ns units
constexpr uint32_t kUserTimeCounterTitle = 142;
constexpr uint32_t kPrivilegedTimeCounterTitle = 144;
constexpr uint32_t kPerf100NsecTimer = 0x20510500;
constexpr uint32_t kPerf100NsecTimerInv = 0x21510500;
constexpr uint32_t kPerfDetailNovice = 100;

// The record of type T at `offset`, when all of it lies inside `data`.
template <class T>
bool ReadRecord(std::span<const uint8_t> data, uint64_t offset, T& out) {
  if (offset > data.size() || data.size() - offset < sizeof(T)) return false;
  std::memcpy(&out, data.data() + offset, sizeof(T));
  return true;
}

}  // namespace zelvo::platform
