#include "ReportSection.h"
#include "cpu/ProcessorLoads.h"

namespace cpuinfo {
namespace {

// The load is this machine's, so a replayed dump has none.
const RegisterSection kLoad{{
    10,
    SectionScope::Machine,
    "load",
    [](const ReportOptions& o) { return o.load && !o.replay; },
    [](kelcpu::ProcessorIndex) {
      Json j = Json::MakeArray();
      for (int32_t percent : kelcpu::SampleProcessorLoads()) j.Push(Json(int64_t{percent}));
      return j;
    },
    [](kelcpu::ProcessorIndex, TextReport& t) {
      const std::vector<int32_t> loads = kelcpu::SampleProcessorLoads();
      t.Heading("Load over 500 ms");
      for (size_t i = 0; i < loads.size(); ++i)
        t.Line(i + 1 == loads.size() && loads.size() > 1 ? "Total" : "Processor " + std::to_string(i),
               std::to_string(loads[i]) + " %");
    },
}};

}  // namespace
}  // namespace cpuinfo
