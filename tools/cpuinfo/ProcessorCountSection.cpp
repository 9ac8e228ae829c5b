#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

const RegisterSection kProcessorCount{{
    -10,
    SectionScope::Machine,
    "processorCount",
    Always,
    [](kelcpu::ProcessorIndex) {
      Json j = Json::MakeObject();
      j.Add("available", kelcpu::KelCpuInstance().ProcessorCount()->Available()->Value());
      j.Add("logical", kelcpu::KelCpuInstance().ProcessorCount()->Logical()->Value());
      j.Add("packages", kelcpu::KelCpuInstance().ProcessorCount()->Packages()->Value());
      return j;
    },
    [](kelcpu::ProcessorIndex, TextReport& t) {
      t.Heading("Machine");
      auto count = kelcpu::KelCpuInstance().ProcessorCount();
      t.Line("Processors", count->Available()->AsDecimal() + " (logical: " + count->Logical()->AsDecimal() + ")");
      t.Line("Packages", count->Packages()->AsDecimal());
    },
}};

}  // namespace
}  // namespace cpuinfo
