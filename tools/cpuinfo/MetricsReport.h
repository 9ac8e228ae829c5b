#pragma once
// The report as metrics in the Prometheus text format, for node_exporter's textfile collector.

#include <string>

#include "Report.h"

namespace cpuinfo {

// Each metric family once, with its HELP and TYPE lines: every processor's identity, its caches'
// sizes, the machine's packages, cores and logical processors and, unless options leave it out,
// each processor's load. A family whose reading fails is left out with a comment line naming
// its error, and `sectionFailed` is then set.
std::string MakeMetricsReport(const ReportOptions& options, bool* sectionFailed = nullptr);

// `s` as a label value: valid UTF-8, with backslash, double quote and line feed escaped.
std::string MetricLabelValue(const std::string& s);

}  // namespace cpuinfo
