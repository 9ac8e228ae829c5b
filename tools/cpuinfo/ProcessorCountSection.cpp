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
      return j;
    },
    [](kelcpu::ProcessorIndex, TextReport& t) {
      t.Heading("Machine");
      t.Line("Processors", kelcpu::KelCpuInstance().ProcessorCount()->Available()->AsDecimal());
    },
}};

}  // namespace
}  // namespace cpuinfo
