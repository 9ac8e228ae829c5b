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

// The whole report, text or one line of JSON, ending in a newline.
std::string MakeReport(const ReportOptions& options);

}  // namespace cpuinfo
