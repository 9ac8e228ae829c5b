/*
 * Builds the optional system section from the system-information property list. Read ignores the
 * processor index. JSON turns the listed numeric properties into numbers where their whole text
 * parses, and text prints every property under a "System" heading.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "ReportSection.h"
#include "sysinfo/SystemInfoProperties.h"

namespace cpuinfo {
namespace {

using Properties = std::vector<zelvo::sysinfo::SystemInfoProperty>;

Properties Read(kelcpu::ProcessorIndex) { return zelvo::sysinfo::SystemInfoProperties(zelvo::sysinfo::TSystemInfo()); }

// The properties that are numbers, written as JSON numbers.
constexpr auto kNumberProperties = std::to_array<std::string_view>(
    {"NumberOfProcessors", "TotalPhysMemory", "AvailPhysMemory", "TotalSwapMemory", "AvailSwapMemory"});
static_assert(kNumberProperties.size() == 5);

// Only the whole string counts: "8192" becomes 8192, but "8192 MB" leaves trailing text and stays
// a string. Empty text and values past int64 range also stay strings.
Json ValueJson(std::string_view name, const std::string& value) {
  if (std::find(kNumberProperties.begin(), kNumberProperties.end(), name) == kNumberProperties.end()) return value;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return value;
  return number;
}

Json ToJson(const Properties& properties) {
  Json j = Json::MakeObject();
  for (auto& [name, value] : properties) j.Add(std::string(name), ValueJson(name, value));
  return j;
}

void ToText(const Properties& properties, TextReport& t) {
  t.Heading("System");
  // Values pass through Printable, so control bytes from the system show as '.'.
  for (auto& [name, value] : properties) t.Line(std::string(name), Printable(value));
}

}  // namespace

extern const SectionCode kSystemSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
