#include <gtest/gtest.h>

#include <cstring>

#include "cpuload/LoadSampler.h"
#include "cpuload/ProcessorObjectReader.h"
#include "platform/PerformanceRegistry.h"
#if defined(__linux__)
#include "platform/linux/ProcStat.h"
#endif
#include "platform/perfdata/PerfDataLayout.h"
#include "platform/perfdata/SystemTimeConversion.h"
#include "support/ThisMachineLoad.h"

using namespace zelvo::platform;

namespace {

struct TimeCase {
  SYSTEMTIME time;  // year, month, day of week, day, hour, minute, second, milliseconds
  int64_t fileTime;
};

TEST(SystemTimeConversion, KnownDatesBothWays) {
  const TimeCase cases[] = {
      {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000},
      {{2000, 2, 2, 29, 12, 34, 56, 789}, 125963012967890000},
      {{2003, 6, 0, 1, 0, 0, 0, 0}, 126988992000000000},
      {{9999, 12, 5, 31, 23, 59, 59, 999}, 2650467743999990000},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.fileTime);
    int64_t ft = -1;
    ASSERT_TRUE(SystemTimeToFileTime(c.time, ft));
    EXPECT_EQ(ft, c.fileTime);
    const SYSTEMTIME back = FileTimeToSystemTime(c.fileTime);
    EXPECT_EQ(std::memcmp(&back, &c.time, sizeof back), 0)
        << back.wYear << "-" << back.wMonth << "-" << back.wDay << " weekday " << back.wDayOfWeek;
  }
}

TEST(SystemTimeConversion, FieldsOutOfRangeAreRefused) {
  const SYSTEMTIME cases[] = {
      {1600, 12, 0, 31, 0, 0, 0, 0},  {1900, 2, 0, 29, 0, 0, 0, 0}, {2001, 0, 0, 1, 0, 0, 0, 0},
      {2001, 13, 0, 1, 0, 0, 0, 0},   {2001, 4, 0, 31, 0, 0, 0, 0}, {2001, 1, 0, 0, 0, 0, 0, 0},
      {2001, 1, 0, 1, 24, 0, 0, 0},   {2001, 1, 0, 1, 0, 60, 0, 0}, {2001, 1, 0, 1, 0, 0, 60, 0},
      {2001, 1, 0, 1, 0, 0, 0, 1000},
  };
  for (const SYSTEMTIME& t : cases) {
    int64_t ft = 42;
    EXPECT_FALSE(SystemTimeToFileTime(t, ft)) << t.wYear << "-" << t.wMonth << "-" << t.wDay << " " << t.wHour << ":"
                                              << t.wMinute << ":" << t.wSecond << "." << t.wMilliseconds;
    EXPECT_EQ(ft, 42);
  }
}

#if defined(__linux__)
// Linux only: the kernel's processor times and the processor object built from them.
TEST(ProcStatText, ProcessorLines) {
  const auto stat = ParseProcStat(
      "cpu  9429 1 2626 101311 399 2 57 20 0 0\n"
      "cpu0 4207 0 1042 51608 15 0 9 8 0 0\n"
      "cpu1 5221 1 1584 49703 384 2 48 12 0 0\n"
      "intr 166131 0 0\n"
      "cpu2 1 2 3 4\n");  // an older kernel's four fields
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->All.IdleTicks(), 101311u + 399u);
  EXPECT_EQ(stat->All.TotalTicks(), 9429u + 1 + 2626 + 101311 + 399 + 2 + 57 + 20);
  ASSERT_EQ(stat->Cpus.size(), 3u);
  EXPECT_EQ(stat->Cpus[1].Name, "cpu1");
  EXPECT_EQ(stat->Cpus[1].Steal, 12u);
  EXPECT_EQ(stat->Cpus[2].TotalTicks(), 10u);
}

TEST(ProcStatText, UnreadableTextIsRefused) {
  const char* cases[] = {"", "intr 1 2 3\n", "cpu  1 2 x 4\n", "cpu  1 2 3 4\ncpu0 1 -2 3 4\n"};
  for (const char* text : cases) EXPECT_FALSE(ParseProcStat(text)) << text;
}

// The real machine: the processor object holds one instance per processor and the total.
TEST(LinuxPerformanceData, ProcessorObjectOfThisMachine) {
  const auto stat = ReadProcStat();
  ASSERT_TRUE(stat);
  zelvo::testing::ExpectProcessorObjectOfThisMachine(stat->Cpus.size() + 1);
}
#endif

}  // namespace
