// Every cache level 1 to 3 the processor reports, with how many logical processors share it.
#include <array>
#include <string_view>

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
});
static_assert(kLevelRows.size() == 5, "kLevelRows has a row too many or too few");

const RegisterSection kCacheLevels{{
    65,
    SectionScope::Processor,
    "cacheLevels",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
      Json j = Json::MakeArray();
      for (const LevelRow& r : kLevelRows) {
        auto source = r.get(*cache);
        if (!source->Present()->Value()) continue;
        Json& c = j.Push(Json::MakeObject());
        c.Add("name", std::string(r.key));
        c.Add("level", r.level);
        c.Add("type", std::string(r.type));
        c.Add("size", source->Size()->Value());
        c.Add("associativity", source->Associativity()->AsText());
        c.Add("lineSize", source->LineSize()->Value());
        c.Add("sharedBy", source->SharedBy()->Value());
      }
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
      for (const LevelRow& r : kLevelRows) {
        auto source = r.get(*cache);
        if (!source->Present()->Value()) continue;
        std::string value = source->Size()->AsSize() + ", " + source->Associativity()->AsText() + ", " +
                            source->LineSize()->AsDecimal() + "-byte lines";
        if (const uint32_t shared = source->SharedBy()->Value())
          value += ", shared by " + std::to_string(shared) + (shared == 1 ? " thread" : " threads");
        t.Line("Cache " + std::string(r.label), value);
      }
    },
}};

}  // namespace
}  // namespace cpuinfo
