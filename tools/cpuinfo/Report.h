#pragma once
// The report: its sections in order, for every processor of the machine in place.

#include <ostream>

namespace cpuinfo {

struct ReportOptions {
  bool json = false;
  bool speed = true;
  bool load = true;
  bool system = false;
  bool replay = false;  // a dump stands in for this machine's processors
};

void WriteReport(const ReportOptions& options, std::ostream& out);

}  // namespace cpuinfo
