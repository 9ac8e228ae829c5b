/*
 * Reports two errata flags for one processor. Read keeps the library's boolean objects; ToJson
 * writes their values and ToText their yes/no text.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

// Holds the objects rather than plain values, so each writer can ask for the form it needs.
struct Errata {
  kelcpu::Ref<kelcpu::ICpuBoolean> fdivBug, amdFamily6Model3Stepping0;
};

Errata Read(kelcpu::ProcessorIndex i) {
  auto e = kelcpu::KelCpuInstance().Processor(i)->Errata();
  return {e->FdivBug(), e->AmdFamily6Model3Stepping0()};
}

Json ToJson(const Errata& e) {
  Json j = Json::MakeObject();
  j.Add("fdivBug", e.fdivBug->Value());
  j.Add("amdFamily6Model3Stepping0", e.amdFamily6Model3Stepping0->Value());
  return j;
}

void ToText(const Errata& e, TextReport& t) {
  t.Line("Division flaw", e.fdivBug->AsYesNo());
  t.Line("AMD family 6 model 3 stepping 0", e.amdFamily6Model3Stepping0->AsYesNo());
}

}  // namespace

extern const SectionCode kErrataSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
