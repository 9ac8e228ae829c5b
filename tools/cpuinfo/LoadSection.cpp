/*
 * Reports the load of each logical processor over the whole machine, whatever processor index it
 * is given. The output is a JSON array, or one text line a processor plus a Total line.
 */
#include "ReportSection.h"
#include "cpu/ProcessorLoads.h"

namespace cpuinfo {
namespace {

// One percentage a processor, then the total when there are several.
using Loads = std::vector<int32_t>;

Loads Read(kelcpu::ProcessorIndex) { return kelcpu::SampleProcessorLoads(); }

Json ToJson(const Loads& loads) {
  Json j = Json::MakeArray();
  for (int32_t percent : loads) j.Push(Json(int64_t{percent}));
  return j;
}

void ToText(const Loads& loads, TextReport& t) {
  t.Heading("Load over 500 ms");
  // With several loads the last is labelled Total; a single load is labelled Processor 0.
  for (size_t i = 0; i < loads.size(); ++i)
    t.Line(i + 1 == loads.size() && loads.size() > 1 ? "Total" : "Processor " + std::to_string(i),
           std::to_string(loads[i]) + " %");
}

}  // namespace

extern const SectionCode kLoadSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
