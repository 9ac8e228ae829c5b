// Every cache level 1 to 4 the processor reports, with how many logical processors share it.
#include <array>
#include <string_view>
#include <vector>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

using kelcpu::ICpuCacheSource;
using kelcpu::IProcessorCache;
using kelcpu::Ref;

struct LevelRow {
  std::string_view key;
  std::string_view label;
  uint32_t level;
  std::string_view type;
  Ref<ICpuCacheSource> (*get)(const IProcessorCache&);
};

constexpr auto kLevelRows = std::to_array<LevelRow>({
    {"L1d", "L1 data", 1, "data", [](const IProcessorCache& c) { return c.Level1()->Data(); }},
    {"L1i", "L1 code", 1, "code", [](const IProcessorCache& c) { return c.Level1()->Code(); }},
    {"L1", "L1 unified", 1, "unified", [](const IProcessorCache& c) { return c.Level1()->Unified(); }},
    {"L2", "L2", 2, "unified", [](const IProcessorCache& c) { return c.Level2(); }},
    {"L3", "L3", 3, "unified", [](const IProcessorCache& c) { return c.Level3(); }},
    {"L4", "L4", 4, "unified", [](const IProcessorCache& c) { return c.Level4(); }},
});
static_assert(kLevelRows.size() == 6, "kLevelRows has a row too many or too few");

struct Level {
  const LevelRow* row;
  Ref<kelcpu::ICpuNumber> size, lineSize, sharedBy;
  std::string associativity;
};

// The levels present, in the rows' order.
std::vector<Level> Read(kelcpu::ProcessorIndex i) {
  auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
  std::vector<Level> out;
  for (const LevelRow& r : kLevelRows) {
    auto source = r.get(*cache);
    if (source->Present()->Value())
      out.push_back({&r, source->Size(), source->LineSize(), source->SharedBy(), source->Associativity()->AsText()});
  }
  return out;
}

Json ToJson(const std::vector<Level>& levels) {
  Json j = Json::MakeArray();
  for (const Level& l : levels) {
    Json& c = j.Push(Json::MakeObject());
    c.Add("name", std::string(l.row->key));
    c.Add("level", l.row->level);
    c.Add("type", std::string(l.row->type));
    c.Add("size", l.size->Value());
    c.Add("associativity", l.associativity);
    c.Add("lineSize", l.lineSize->Value());
    c.Add("sharedBy", l.sharedBy->Value());
  }
  return j;
}

void ToText(const std::vector<Level>& levels, TextReport& t) {
  for (const Level& l : levels) {
    std::string value = l.size->AsSize() + ", " + l.associativity + ", " + l.lineSize->AsDecimal() + "-byte lines";
    if (const uint32_t shared = l.sharedBy->Value())
      value += ", shared by " + std::to_string(shared) + (shared == 1 ? " thread" : " threads");
    t.Line("Cache " + std::string(l.row->label), value);
  }
}

}  // namespace

extern const SectionCode kCacheLevelsSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
