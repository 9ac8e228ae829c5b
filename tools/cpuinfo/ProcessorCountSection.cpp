/*
 * Builds the machine-wide count section: Read ignores the processor index and keeps the library's
 * available, logical and package counts, and each renderer asks them for their values.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct ProcessorCount {
  kelcpu::Ref<kelcpu::ICpuNumber> available, logical, packages;
};

ProcessorCount Read(kelcpu::ProcessorIndex) {
  auto count = kelcpu::KelCpuInstance().ProcessorCount();
  return {count->Available(), count->Logical(), count->Packages()};
}

Json ToJson(const ProcessorCount& c) {
  Json j = Json::MakeObject();
  j.Add("available", c.available->Value());
  j.Add("logical", c.logical->Value());
  j.Add("packages", c.packages->Value());
  return j;
}

// The heading comes first, so the counts print under "Machine" ahead of every "Processor N"
// heading; available and logical counts share one line.
void ToText(const ProcessorCount& c, TextReport& t) {
  t.Heading("Machine");
  t.Line("Processors", c.available->AsDecimal() + " (logical: " + c.logical->AsDecimal() + ")");
  t.Line("Packages", c.packages->AsDecimal());
}

}  // namespace

extern const SectionCode kProcessorCountSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
