/*
 * Checks the sampler on a Windows 98 machine, where the load is a usage value pushed to the
 * simulated registry rather than a performance data block. The tests cover the single instance and
 * its index bounds, the order in which the statistics keys are opened, read and closed for
 * starting, sampling and stopping, and the one entry that SampleProcessorLoads returns.
 */
#include <gtest/gtest.h>

#include "SamplerMachine.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorLoads.h"
#include "cpuload/LoadSampler.h"

using namespace kelcpu;
using namespace zelvo::testing;

namespace {

TEST(Win9xSampler, UsageValueIsTheLoadOfProcessorZero) {
  LoadMachine m(kWindows98);
  m.Registry().PushUsage(100);
  m.Registry().PushUsage(37);
  EXPECT_EQ(ErrorOf([] { ProcessorLoadFraction(1); }), "CPU index out of bounds");
  // The first pushed usage, 100, is read here; the 37 is read by the next call.
  EXPECT_EQ(ProcessorLoadFraction(0), 1.0) << "the first call starts the statistics";
  EXPECT_EQ(ProcessorLoadPercent(0), 37);
  EXPECT_EQ(ErrorOf([] { ProcessorLoadPercent(1); }), "CPU index out of bounds");
  EXPECT_EQ(LoadInstanceCount(), 1);
}

TEST(Win9xSampler, StatisticsAreStartedOnceAndStoppedAtFinalisation) {
  LoadMachine m(kWindows98);
  m.Registry().PushUsage(20);
  TakeLoadSample();
  TakeLoadSample();
  // StartStat is closed after its one read, but StatData stays open for the two samples.
  EXPECT_EQ(m.Registry().OpenKeys(), 1) << "the data key stays open between samples";
  LoadSamplerFinalise();
  EXPECT_EQ(m.Registry().OpenKeys(), 0);
  const std::vector<std::string> expected = {
      "open PerfStats\\StartStat all",
      "read PerfStats\\StartStat KERNEL\\CPUUsage",
      "close PerfStats\\StartStat",
      "open PerfStats\\StatData read",
      "read PerfStats\\StatData KERNEL\\CPUUsage",
      "read PerfStats\\StatData KERNEL\\CPUUsage",
      "close PerfStats\\StatData",
      "open PerfStats\\StopStat all",
      "read PerfStats\\StopStat KERNEL\\CPUUsage",
      "close PerfStats\\StopStat",
  };
  EXPECT_EQ(m.Registry().KeyLog(), expected);
}

// Finalising before any sample touches no key, so StopStat is not opened.
TEST(Win9xSampler, NothingIsStoppedWhenNothingWasStarted) {
  LoadMachine m(kWindows98);
  LoadSamplerFinalise();
  EXPECT_TRUE(m.Registry().KeyLog().empty());
}

TEST(Win9xSampler, LoadsOverOneIntervalHaveOneEntry) {
  LoadMachine m(kWindows98);
  m.Registry().PushUsage(5);
  m.Registry().PushUsage(64);
  // Two pushed values over one interval give one entry, the later value.
  EXPECT_EQ(SampleProcessorLoads(std::chrono::milliseconds(0)), std::vector<int32_t>{64});
}

}  // namespace
