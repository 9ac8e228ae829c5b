#pragma once
// The report: its sections in order, for every processor of the machine in place.

#include <string>

namespace cpuinfo {

struct ReportOptions {
  bool json = false;
  bool speed = true;
  bool load = true;
  bool system = false;
  bool replay = false;  // a dump stands in for this machine's processors
};

// The whole report, text or indented JSON, ending in a newline. A section that fails is
// reported in its place (its error as text, or {"error": "..."}), the others all the same, and
// `sectionFailed` is then set.
std::string MakeReport(const ReportOptions& options, bool* sectionFailed = nullptr);

}  // namespace cpuinfo
