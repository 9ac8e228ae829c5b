#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

const RegisterSection kSignature{{
    20,
    SectionScope::Processor,
    "signature",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto s = kelcpu::KelCpuInstance().Processor(i)->Signature();
      Json j = Json::MakeObject();
      j.Add("raw", s->RawSignature()->Value());
      j.Add("type", s->CpuType()->Number()->Value());
      j.Add("family", s->Family()->Number()->Value());
      j.Add("familyExtended", s->Family()->IsExtended()->Value());
      j.Add("model", s->Model()->Number()->Value());
      j.Add("modelExtended", s->Model()->IsExtended()->Value());
      j.Add("stepping", s->Stepping()->Number()->Value());
      j.Add("brandId", s->BrandId()->Number()->Value());
      j.Add("text", s->AsText());
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto s = kelcpu::KelCpuInstance().Processor(i)->Signature();
      t.Line("Signature", s->RawSignature()->AsHex() + "  " + s->AsText());
      t.Line("Type, brand index", s->CpuType()->Number()->AsDecimal() + ", " + s->BrandId()->Number()->AsDecimal());
    },
}};

}  // namespace
}  // namespace cpuinfo
