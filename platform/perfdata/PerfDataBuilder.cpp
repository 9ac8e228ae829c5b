/*
 * Lays out a performance-data block in a growing byte vector. BlockWriter hands out zero-filled
 * byte ranges as offsets, so padding and name terminators come out as zeros. Each header is
 * reserved first and written last, once the lengths behind it are known. BuildPerfData writes the
 * data block header and system name, then each object through WriteObject. WriteObject writes the
 * object header, its counter definitions, and each instance's definition, name and counter block,
 * reporting every offset in PerfObjectPlaces. ProcessorObject and ProcessorObjectWithTotal only
 * build the description that BuildPerfData consumes.
 */
#include "platform/perfdata/PerfDataBuilder.h"

#include <cstring>

#include "platform/perfdata/PerfDataLayout.h"
#include "platform/perfdata/SystemTimeConversion.h"

namespace zelvo::platform {
namespace {

constexpr uint32_t kCounterSize = sizeof(int64_t);
constexpr uint32_t kFirstCounterOffset = 8;  // the block's length, padded to 8 bytes

// Rounds up to a multiple of 8: 10 gives 16, 16 stays 16.
constexpr uint32_t Align8(size_t n) { return static_cast<uint32_t>((n + 7) & ~size_t{7}); }

// UTF-16 code units plus the NUL, two bytes each: "cpu0" takes 10 bytes.
uint32_t TextBytes(const std::u16string& s) { return static_cast<uint32_t>((s.size() + 1) * sizeof(char16_t)); }

class BlockWriter {
 public:
  // Returns an offset, not a pointer, because later resizes may move the storage.
  uint32_t Reserve(size_t n) {
    const uint32_t at = static_cast<uint32_t>(bytes_.size());
    bytes_.resize(bytes_.size() + n, 0);
    return at;
  }
  template <class T>
  void Put(uint32_t at, const T& record) {
    // `at` must lie inside an already reserved range at least sizeof record long.
    std::memcpy(bytes_.data() + at, &record, sizeof record);
  }
  void PutText(uint32_t at, const std::u16string& s) {
    std::memcpy(bytes_.data() + at, s.data(), s.size() * sizeof(char16_t));  // the NUL is already there
  }
  uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// The object header is reserved here but written at the end, when TotalByteLength and
// DefinitionLength can be measured.
PerfObjectPlaces WriteObject(BlockWriter& w, const PerfObjectDescription& o, int64_t time) {
  PerfObjectPlaces places;
  const uint32_t nc = static_cast<uint32_t>(o.Counters.size());
  places.Object = w.Reserve(sizeof(PERF_OBJECT_TYPE));
  for (uint32_t i = 0; i < nc; ++i) {
    const uint32_t at = w.Reserve(sizeof(PERF_COUNTER_DEFINITION));
    PERF_COUNTER_DEFINITION d{};
    d.ByteLength = sizeof d;
    d.CounterNameTitleIndex = o.Counters[i].TitleIndex;
    d.CounterHelpTitleIndex = o.Counters[i].TitleIndex + 1;
    d.DetailLevel = kPerfDetailNovice;
    d.CounterType = o.Counters[i].CounterType;
    d.CounterSize = kCounterSize;
    // Counter i sits at 8 + 8i in its block: with three counters, offsets 8, 16 and 24.
    d.CounterOffset = kFirstCounterOffset + i * kCounterSize;
    w.Put(at, d);
    places.Counters.push_back(at);
  }
  const uint32_t definitionEnd = w.Size();
  for (const PerfInstanceDescription& inst : o.Instances) {
    // For "cpu0" this is 24 bytes of definition plus 16 for the padded name, so ByteLength is 40.
    const uint32_t at = w.Reserve(sizeof(PERF_INSTANCE_DEFINITION) + Align8(TextBytes(inst.Name)));
    PERF_INSTANCE_DEFINITION d{};
    d.ByteLength = w.Size() - at;
    d.UniqueID = -1;  // instances are told apart by name
    d.NameOffset = sizeof d;
    d.NameLength = TextBytes(inst.Name);
    w.Put(at, d);
    w.PutText(at + d.NameOffset, inst.Name);
    places.Instances.push_back(at);

    // With three counters the block is 8 + 3 * 8 = 32 bytes, and that length is also where the
    // next instance begins.
    const uint32_t blockAt = w.Reserve(kFirstCounterOffset + nc * kCounterSize);
    w.Put(blockAt, PERF_COUNTER_BLOCK{w.Size() - blockAt});
    // Extra values are dropped; missing ones stay zero from Reserve.
    for (uint32_t i = 0; i < nc && i < inst.Values.size(); ++i)
      w.Put(blockAt + kFirstCounterOffset + i * kCounterSize, inst.Values[i]);
    places.CounterBlocks.push_back(blockAt);
  }
  PERF_OBJECT_TYPE h{};
  h.TotalByteLength = w.Size() - places.Object;
  h.DefinitionLength = definitionEnd - places.Object;
  h.HeaderLength = sizeof h;
  h.ObjectNameTitleIndex = o.TitleIndex;
  h.ObjectHelpTitleIndex = o.TitleIndex + 1;
  h.DetailLevel = kPerfDetailNovice;
  h.NumCounters = nc;
  h.NumInstances = static_cast<int32_t>(o.Instances.size());
  h.PerfTime = time;
  // Ten million per second, so PerfTime counts 100-ns units like CollectionTime.
  h.PerfFreq = 10'000'000;
  w.Put(places.Object, h);
  return places;
}

}  // namespace

std::vector<uint8_t> BuildPerfData(const PerfDataDescription& description, std::vector<PerfObjectPlaces>* places) {
  BlockWriter w;
  const uint32_t headerAt = w.Reserve(sizeof(PERF_DATA_BLOCK) + Align8(TextBytes(description.SystemName)));
  w.PutText(sizeof(PERF_DATA_BLOCK), description.SystemName);
  // The end of the padded system name is where the first object starts.
  const uint32_t headerLength = w.Size();
  for (const PerfObjectDescription& o : description.Objects) {
    PerfObjectPlaces p = WriteObject(w, o, description.CollectionTime);
    if (places) places->push_back(std::move(p));
  }
  PERF_DATA_BLOCK h{};
  std::memcpy(h.Signature, u"PERF", sizeof h.Signature);
  h.LittleEndian = 1;
  h.Version = 1;
  h.Revision = 1;
  h.TotalByteLength = w.Size();
  h.HeaderLength = headerLength;
  h.NumObjectTypes = static_cast<uint32_t>(description.Objects.size());
  h.DefaultObject = static_cast<int32_t>(kProcessorObjectTitle);
  h.SystemTime = FileTimeToSystemTime(description.CollectionTime);
  h.PerfTime = description.CollectionTime;
  h.PerfFreq = 10'000'000;
  h.PerfTime100nSec = description.CollectionTime;
  h.SystemNameLength = TextBytes(description.SystemName);
  h.SystemNameOffset = sizeof h;
  w.Put(headerAt, h);
  return w.Take();
}

PerfObjectDescription ProcessorObject(const std::vector<ProcessorTimes>& processors) {
  PerfObjectDescription o;
  o.TitleIndex = kProcessorObjectTitle;
  o.Counters = {{kProcessorTimeCounterTitle, kPerf100NsecTimerInv},
                {kUserTimeCounterTitle, kPerf100NsecTimer},
                {kPrivilegedTimeCounterTitle, kPerf100NsecTimer}};
  // Values follow the counter order above: idle, then user, then privileged.
  for (const ProcessorTimes& p : processors) o.Instances.push_back({p.Name, {p.Idle, p.User, p.Privileged}});
  return o;
}

PerfObjectDescription ProcessorObjectWithTotal(std::vector<ProcessorTimes> processors) {
  ProcessorTimes total{u"_Total"};
  for (const ProcessorTimes& p : processors) {
    total.Idle += p.Idle;
    total.User += p.User;
    total.Privileged += p.Privileged;
  }
  // Integer division truncates: idle times 7 and 4 average to 5. With no processors the total
  // stays zero and nothing is divided.
  if (const int64_t n = static_cast<int64_t>(processors.size())) {
    total.Idle /= n;
    total.User /= n;
    total.Privileged /= n;
  }
  processors.push_back(std::move(total));
  return ProcessorObject(processors);
}

}  // namespace zelvo::platform
