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

constexpr CacheRow kCacheRows[] = {
    {"level1Code", "Level 1 code", [](const IProcessorCache& c) { return c.Level1()->Code(); }},
    {"level1Data", "Level 1 data", [](const IProcessorCache& c) { return c.Level1()->Data(); }},
    {"level1Unified", "Level 1 unified", [](const IProcessorCache& c) { return c.Level1()->Unified(); }},
    {"level2", "Level 2", [](const IProcessorCache& c) { return c.Level2(); }},
    {"level3", "Level 3", [](const IProcessorCache& c) { return c.Level3(); }},
    {"trace", "Trace", [](const IProcessorCache& c) { return c.Trace(); }},
};

const RegisterSection kCaches{{
    60,
    SectionScope::Processor,
    "caches",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
      Json j = Json::MakeObject();
      for (const CacheRow& r : kCacheRows) {
        auto source = r.get(*cache);
        Json& c = j.Add(r.key, Json::MakeObject());
        c.Add("present", source->Present()->Value());
        c.Add("size", source->Size()->Value());
        c.Add("lineSize", source->LineSize()->Value());
        c.Add("associativity", source->Associativity()->AsText());
        c.Add("encoding", source->Associativity()->Encoding()->Value());
      }
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
      for (const CacheRow& r : kCacheRows) {
        auto source = r.get(*cache);
        if (!source->Present()->Value()) continue;
        t.Line(r.label, source->Size()->AsSize() + ", " + source->Associativity()->AsText() + ", " +
                            source->LineSize()->AsDecimal() + "-byte lines");
      }
    },
}};

}  // namespace
}  // namespace cpuinfo
