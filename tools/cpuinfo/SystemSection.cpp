#include "ReportSection.h"
#include "sysinfo/SystemInfoProperties.h"

namespace cpuinfo {
namespace {

const RegisterSection kSystem{{
    20,
    SectionScope::Machine,
    "system",
    [](const ReportOptions& o) { return o.system; },
    [](kelcpu::ProcessorIndex) {
      Json j = Json::MakeObject();
      for (auto& [name, value] : zelvo::sysinfo::SystemInfoProperties(zelvo::sysinfo::TSystemInfo()))
        j.Add(std::string(name), value);
      return j;
    },
    [](kelcpu::ProcessorIndex, TextReport& t) {
      t.Heading("System");
      for (auto& [name, value] : zelvo::sysinfo::SystemInfoProperties(zelvo::sysinfo::TSystemInfo()))
        t.Line(std::string(name), Printable(value));
    },
}};

}  // namespace
}  // namespace cpuinfo
