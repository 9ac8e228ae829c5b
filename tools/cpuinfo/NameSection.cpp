/*
 * Builds the per-processor name section: Read copies the library's name text and its lookup flag
 * into plain values, ToJson writes both, and ToText prints the text with control characters shown
 * as '.'.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct Name {
  std::string text;
  bool usesLookup;
};

Name Read(kelcpu::ProcessorIndex i) {
  auto n = kelcpu::KelCpuInstance().Processor(i)->Name();
  return {n->AsText(), n->UsesLookup()->Value()};
}

Json ToJson(const Name& n) {
  Json j = Json::MakeObject();
  j.Add("text", n.text);
  j.Add("usesLookup", n.usesLookup);
  return j;
}

void ToText(const Name& n, TextReport& t) {
  // The note is added only when the name came from the library's lookup; otherwise the line is the
  // name alone.
  t.Line("Name", Printable(n.text) + (n.usesLookup ? "  (from the model tables)" : ""));
}

}  // namespace

extern const SectionCode kNameSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
