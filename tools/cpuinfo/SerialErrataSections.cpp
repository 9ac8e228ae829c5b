/*
 * Declares the serial and errata sections as rows, each with a number, scope, key, enabling
 * predicate and two renderers. Each renderer asks the library for the processor's data itself, so
 * JSON and text each query it separately.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

const RegisterSection kSerial{{
    70,
    SectionScope::Processor,
    "serial",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto s = kelcpu::KelCpuInstance().Processor(i)->Serial();
      Json j = Json::MakeObject();
      j.Add("available", s->Available()->Value());
      j.Add("text", s->AsText());
      j.Add("digits", s->AsDigits());
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto s = kelcpu::KelCpuInstance().Processor(i)->Serial();
      // Only a serial reported as available is printed; the JSON above always carries all three
      // members.
      if (s->Available()->Value()) t.Line("Serial number", s->AsText());
    },
}};

const RegisterSection kErrata{{
    80,
    SectionScope::Processor,
    "errata",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto e = kelcpu::KelCpuInstance().Processor(i)->Errata();
      Json j = Json::MakeObject();
      j.Add("fdivBug", e->FdivBug()->Value());
      j.Add("amdFamily6Model3Stepping0", e->AmdFamily6Model3Stepping0()->Value());
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto e = kelcpu::KelCpuInstance().Processor(i)->Errata();
      // Both errata flags print as yes or no on every processor, unlike the serial line.
      t.Line("Division flaw", e->FdivBug()->AsYesNo());
      t.Line("AMD family 6 model 3 stepping 0", e->AmdFamily6Model3Stepping0()->AsYesNo());
    },
}};

}  // namespace
}  // namespace cpuinfo
