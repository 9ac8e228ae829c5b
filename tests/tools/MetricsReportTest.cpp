// Label values of the metrics: library text (a processor name, a vendor string) never breaks a
// line of the exposition or leaves UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "../tools/cpuinfo/MetricsReport.h"

namespace {

TEST(MetricLabels, TextIsEscapedAndValidUtf8) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "Intel Pentium III", "Intel Pentium III"},
      {"a double quote", "12\" wafer", "12\\\" wafer"},
      {"a backslash", "C:\\cpu", "C:\\\\cpu"},
      {"a line feed", "two\nlines", "two\\nlines"},
      {"UTF-8 as it is", "Zo\xC3\xAB", "Zo\xC3\xAB"},
      {"a stray byte", "Zo\xEB", "Zo\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cpuinfo::MetricLabelValue(c.in), c.out);
  }
}

}  // namespace
