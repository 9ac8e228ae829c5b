/*
 * Reports the six cache sources of kCacheRows for one processor, the trace cache among them. Read
 * fills a fixed array indexed like kCacheRows for every row, present or not, and ToJson and ToText
 * use that same index to find each row's key and label. JSON keeps every row with a present flag
 * and the associativity's raw encoding. The text report shows only the caches that are present.
 */
#include <array>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

using kelcpu::ICpuCacheSource;
using kelcpu::IProcessorCache;
using kelcpu::Ref;

struct CacheRow {
  const char* key;
  const char* label;
  Ref<ICpuCacheSource> (*get)(const IProcessorCache&);
};

// The order here sets the index that Read, ToJson and ToText share and the order of both reports;
// adding a row also means changing the static_assert's count.
constexpr CacheRow kCacheRows[] = {
    {"level1Code", "Level 1 code", [](const IProcessorCache& c) { return c.Level1()->Code(); }},
    {"level1Data", "Level 1 data", [](const IProcessorCache& c) { return c.Level1()->Data(); }},
    {"level1Unified", "Level 1 unified", [](const IProcessorCache& c) { return c.Level1()->Unified(); }},
    {"level2", "Level 2", [](const IProcessorCache& c) { return c.Level2(); }},
    {"level3", "Level 3", [](const IProcessorCache& c) { return c.Level3(); }},
    {"trace", "Trace", [](const IProcessorCache& c) { return c.Trace(); }},
};
static_assert(std::size(kCacheRows) == 6, "kCacheRows has a row too many or too few");

// One row of kCacheRows, kept even when the cache is absent; encoding is the associativity's raw
// value, kept beside its text.
struct Cache {
  bool present;
  Ref<kelcpu::ICpuNumber> size, lineSize, encoding;
  std::string associativity;
};
using Caches = std::array<Cache, std::size(kCacheRows)>;

Caches Read(kelcpu::ProcessorIndex i) {
  auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
  Caches out;
  // Every element is assigned, so no default-built Cache with empty Refs reaches the writers.
  for (size_t r = 0; r < out.size(); ++r) {
    auto source = kCacheRows[r].get(*cache);
    auto associativity = source->Associativity();
    out[r] = {source->Present()->Value(), source->Size(), source->LineSize(), associativity->Encoding(),
              associativity->AsText()};
  }
  return out;
}

Json ToJson(const Caches& caches) {
  Json j = Json::MakeObject();
  for (size_t r = 0; r < caches.size(); ++r) {
    Json& c = j.Add(kCacheRows[r].key, Json::MakeObject());
    c.Add("present", caches[r].present);
    c.Add("size", caches[r].size->Value());
    c.Add("lineSize", caches[r].lineSize->Value());
    c.Add("associativity", caches[r].associativity);
    c.Add("encoding", caches[r].encoding->Value());
  }
  return j;
}

void ToText(const Caches& caches, TextReport& t) {
  for (size_t r = 0; r < caches.size(); ++r) {
    const Cache& c = caches[r];
    // An absent cache gives no text line, though JSON still lists it with present false.
    if (c.present)
      t.Line(kCacheRows[r].label,
             c.size->AsSize() + ", " + c.associativity + ", " + c.lineSize->AsDecimal() + "-byte lines");
  }
}

}  // namespace

extern const SectionCode kCachesSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
