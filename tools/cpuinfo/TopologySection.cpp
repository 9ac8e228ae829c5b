// Where each processor sits: package, cores per package, threads per core, core type.
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

// "1 core", "2 cores".
std::string Counted(const kelcpu::Ref<kelcpu::ICpuNumber>& n, const char* one, const char* many) {
  // Only a value of exactly 1 takes the singular, so 0 prints as "0 cores".
  return n->AsDecimal() + (n->Value() == 1 ? one : many);
}

// Keeps the library's topology object, so each field is asked for when JSON or text is rendered.
kelcpu::Ref<kelcpu::IProcessorTopology> Read(kelcpu::ProcessorIndex i) {
  return kelcpu::KelCpuInstance().Processor(i)->Topology();
}

// JSON also carries logical processors per package, which the text omits, and always writes the
// core type, even when it is empty.
Json ToJson(const kelcpu::Ref<kelcpu::IProcessorTopology>& t) {
  Json j = Json::MakeObject();
  j.Add("apicId", t->ApicId()->Value());
  j.Add("package", t->Package()->Value());
  j.Add("logicalPerPackage", t->LogicalPerPackage()->Value());
  j.Add("coresPerPackage", t->CoresPerPackage()->Value());
  j.Add("threadsPerCore", t->ThreadsPerCore()->Value());
  j.Add("coreType", t->CoreType());
  j.Add("source", t->Source());
  return j;
}

void ToText(const kelcpu::Ref<kelcpu::IProcessorTopology>& t, TextReport& text) {
  // For example "package 0, APIC id 2; 4 cores a package, 2 threads a core (source)", where source
  // is the topology's Source text.
  std::string value = "package " + t->Package()->AsDecimal() + ", APIC id " + t->ApicId()->AsDecimal() + "; " +
                      Counted(t->CoresPerPackage(), " core", " cores") + " a package, " +
                      Counted(t->ThreadsPerCore(), " thread", " threads") + " a core (" + t->Source() + ")";
  // The core type is appended only when the library gives one.
  if (const std::string type = t->CoreType(); !type.empty()) value += "; " + type + " core";
  text.Line("Topology", value);
}

}  // namespace

extern const SectionCode kTopologySection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
