/*
 * Builds the per-processor signature section. Read keeps the library's number and flag objects for
 * the raw signature, type, family, model, stepping and brand index, plus the display family and
 * model. It also copies the signature text as a string. JSON writes every field, the base family
 * and model with their extended flags. Text shows only the raw value with its text, type and brand
 * index, and the display pair in both bases.
 */
#include <cstdio>
#include <string>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

using kelcpu::ICpuBoolean;
using kelcpu::ICpuNumber;
using kelcpu::Ref;

struct Signature {
  Ref<ICpuNumber> raw, type, family, model, stepping, brandId;
  Ref<ICpuBoolean> familyExtended, modelExtended;
  std::string text;
  Ref<ICpuNumber> displayFamily, displayModel;
};

Signature Read(kelcpu::ProcessorIndex i) {
  auto s = kelcpu::KelCpuInstance().Processor(i)->Signature();
  auto family = s->Family();
  auto model = s->Model();
  // Family and model are each fetched once so that their number and extended flag come from the
  // same object.
  return {s->RawSignature(),      s->CpuType()->Number(), family->Number(),    model->Number(), s->Stepping()->Number(),
          s->BrandId()->Number(), family->IsExtended(),   model->IsExtended(), s->AsText(),     s->DisplayFamily(),
          s->DisplayModel()};
}

Json ToJson(const Signature& s) {
  Json j = Json::MakeObject();
  j.Add("raw", s.raw->Value());
  j.Add("type", s.type->Value());
  j.Add("family", s.family->Value());
  j.Add("familyExtended", s.familyExtended->Value());
  j.Add("model", s.model->Value());
  j.Add("modelExtended", s.modelExtended->Value());
  j.Add("stepping", s.stepping->Value());
  j.Add("brandId", s.brandId->Value());
  j.Add("text", s.text);
  j.Add("displayFamily", s.displayFamily->Value());
  j.Add("displayModel", s.displayModel->Value());
  return j;
}

// "183 (0xB7)": the manuals and lscpu give family and model in either base.
std::string DecimalAndHex(uint32_t v) {
  // At most "0x" plus eight hex digits for a 32-bit value and the terminator, 11 bytes, so 16
  // always fits.
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", v);
  return std::to_string(v) + " (" + hex + ")";
}

void ToText(const Signature& s, TextReport& t) {
  t.Line("Signature", s.raw->AsHex() + "  " + s.text);
  t.Line("Type, brand index", s.type->AsDecimal() + ", " + s.brandId->AsDecimal());
  t.Line("Display family, model",
         DecimalAndHex(s.displayFamily->Value()) + ", " + DecimalAndHex(s.displayModel->Value()));
}

}  // namespace

extern const SectionCode kSignatureSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
