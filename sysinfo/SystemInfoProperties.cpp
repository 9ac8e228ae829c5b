/*
 * Lists each TSystemInfo property as a name paired with its value as text, for reports. A fixed
 * table pairs each name with a reader function, and SystemInfoProperties walks it against one
 * TSystemInfo.
 */
#include "sysinfo/SystemInfoProperties.h"

#include <array>

namespace zelvo::sysinfo {
namespace {

// Read is a plain function pointer; captureless lambdas convert to it, which lets the table be
// constexpr.
struct PropertyReader {
  std::string_view Name;
  std::string (*Read)(const TSystemInfo&);
};

// The entry order is the published order of the list, so adding or moving a property here changes
// every report. Numbers become decimal text through std::to_string.
constexpr std::array kProperties{
    PropertyReader{"NumberOfProcessors", [](const TSystemInfo& s) { return std::to_string(s.NumberOfProcessors()); }},
    PropertyReader{"Architecture", [](const TSystemInfo& s) { return s.Architecture(); }},
    PropertyReader{"ProcessorType", [](const TSystemInfo& s) { return s.ProcessorType(); }},
    PropertyReader{"TotalPhysMemory", [](const TSystemInfo& s) { return std::to_string(s.TotalPhysMemory()); }},
    PropertyReader{"AvailPhysMemory", [](const TSystemInfo& s) { return std::to_string(s.AvailPhysMemory()); }},
    PropertyReader{"TotalSwapMemory", [](const TSystemInfo& s) { return std::to_string(s.TotalSwapMemory()); }},
    PropertyReader{"AvailSwapMemory", [](const TSystemInfo& s) { return std::to_string(s.AvailSwapMemory()); }},
    PropertyReader{"RegUserName", [](const TSystemInfo& s) { return s.RegUserName(); }},
    PropertyReader{"RegCompanyName", [](const TSystemInfo& s) { return s.RegCompanyName(); }},
    PropertyReader{"ComputerName", [](const TSystemInfo& s) { return s.ComputerName(); }},
    PropertyReader{"NetworkUserName", [](const TSystemInfo& s) { return s.NetworkUserName(); }},
    PropertyReader{"SystemDirectory", [](const TSystemInfo& s) { return s.SystemDirectory(); }},
    PropertyReader{"WindowsDirectory", [](const TSystemInfo& s) { return s.WindowsDirectory(); }},
    PropertyReader{"TempDirectory", [](const TSystemInfo& s) { return s.TempDirectory(); }},
    PropertyReader{"MajorVersion", [](const TSystemInfo& s) { return s.MajorVersion(); }},
    PropertyReader{"MinorVersion", [](const TSystemInfo& s) { return s.MinorVersion(); }},
    PropertyReader{"BuildNumber", [](const TSystemInfo& s) { return s.BuildNumber(); }},
    PropertyReader{"Platform", [](const TSystemInfo& s) { return s.Platform(); }},
};

}  // namespace

// Each call asks the live system again for memory, names and folders, and every memory figure is a
// separate reading. The names view static literals, so they stay valid for the whole run.
std::vector<SystemInfoProperty> SystemInfoProperties(const TSystemInfo& info) {
  std::vector<SystemInfoProperty> properties;
  for (const PropertyReader& p : kProperties) properties.emplace_back(p.Name, p.Read(info));
  return properties;
}

}  // namespace zelvo::sysinfo
