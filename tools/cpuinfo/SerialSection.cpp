/*
 * Builds the per-processor serial section: Read copies availability, text and digits into plain
 * values once, and the JSON and text renderers share that copy.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct Serial {
  bool available;
  std::string text, digits;
};

Serial Read(kelcpu::ProcessorIndex i) {
  auto s = kelcpu::KelCpuInstance().Processor(i)->Serial();
  return {s->Available()->Value(), s->AsText(), s->AsDigits()};
}

Json ToJson(const Serial& s) {
  Json j = Json::MakeObject();
  j.Add("available", s.available);
  j.Add("text", s.text);
  j.Add("digits", s.digits);
  return j;
}

void ToText(const Serial& s, TextReport& t) {
  // With no serial available the section adds no line at all.
  if (s.available) t.Line("Serial number", s.text);
}

}  // namespace

extern const SectionCode kSerialSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
