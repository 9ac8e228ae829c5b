#include "ReportSection.h"
#include "sysinfo/SystemInfoProperties.h"

namespace cpuinfo {
namespace {

using Properties = std::vector<zelvo::sysinfo::SystemInfoProperty>;

Properties Read(kelcpu::ProcessorIndex) { return zelvo::sysinfo::SystemInfoProperties(zelvo::sysinfo::TSystemInfo()); }

Json ToJson(const Properties& properties) {
  Json j = Json::MakeObject();
  for (auto& [name, value] : properties) j.Add(std::string(name), value);
  return j;
}

void ToText(const Properties& properties, TextReport& t) {
  t.Heading("System");
  for (auto& [name, value] : properties) t.Line(std::string(name), Printable(value));
}

}  // namespace

extern const SectionCode kSystemSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
