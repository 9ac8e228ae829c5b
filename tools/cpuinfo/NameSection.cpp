#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

const RegisterSection kName{{
    30,
    SectionScope::Processor,
    "name",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto n = kelcpu::KelCpuInstance().Processor(i)->Name();
      Json j = Json::MakeObject();
      j.Add("text", n->AsText());
      j.Add("usesLookup", n->UsesLookup()->Value());
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto n = kelcpu::KelCpuInstance().Processor(i)->Name();
      t.Line("Name", Printable(n->AsText()) + (n->UsesLookup()->Value() ? "  (from the model tables)" : ""));
    },
}};

}  // namespace
}  // namespace cpuinfo
