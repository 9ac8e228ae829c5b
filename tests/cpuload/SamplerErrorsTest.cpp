#include <gtest/gtest.h>

#include <functional>

#include "SamplerMachine.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorUsage.h"
#include "cpuload/LoadSampler.h"
#include "platform/perfdata/PerfDataBuilder.h"

using namespace kelcpu;
using namespace zelvo::testing;
using zelvo::platform::BuildPerfData;
using zelvo::platform::kVerPlatformWin32Nt;
using zelvo::platform::kVerPlatformWin32Windows;
using zelvo::platform::PerfObjectDescription;

namespace {

struct ErrorCase {
  const char* message;
  uint32_t platform;
  std::function<void(TSimulatedPerformanceRegistry&)> script;
  std::function<void()> action;
};

TEST(SamplerErrors, EachMessageExactly) {
  const PerfObjectDescription system{2, {{10, 0}}, {}};
  const PerfObjectDescription processorWithoutIdle{238, {{142, 0}, {144, 0}}, {{u"0", {1, 2}}}};
  const ErrorCase cases[] = {
      {"Can't get the Windows version", kVerPlatformWin32Nt,
       [](TSimulatedPerformanceRegistry& r) { r.FailVersionQuery(); },
       [] {
         LoadSamplerFinalise();
         LoadSamplerInitialise();
       }},
      {"Unable to locate the \"Processor\" performance object", kVerPlatformWin32Nt,
       [&](TSimulatedPerformanceRegistry& r) {
         r.PushBlock(BuildPerfData({kJune2003, u"M", {system}}));
       },
       [] { TakeLoadSample(); }},
      {"Unable to locate the \"% of CPU usage\" performance counter", kVerPlatformWin32Nt,
       [&](TSimulatedPerformanceRegistry& r) {
         r.PushBlock(BuildPerfData({kJune2003, u"M", {system, processorWithoutIdle}}));
       },
       [] { TakeLoadSample(); }},
      {"CPU index out of bounds", kVerPlatformWin32Nt,
       [](TSimulatedPerformanceRegistry& r) {
         r.PushBlock(ProcessorBlock(kJune2003, {0, 0}));
       },
       [] { ProcessorLoadPercent(2); }},
      {"CPU index out of bounds", kVerPlatformWin32Windows, [](TSimulatedPerformanceRegistry&) {},
       [] { ProcessorLoadFraction(-1); }},
      {"Unable to start performance monitoring", kVerPlatformWin32Windows,
       [](TSimulatedPerformanceRegistry& r) { r.RemoveKey("PerfStats\\StartStat"); }, [] { TakeLoadSample(); }},
      {"Unable to read performance data", kVerPlatformWin32Windows,
       [](TSimulatedPerformanceRegistry& r) { r.RemoveKey("PerfStats\\StatData"); }, [] { ProcessorLoadPercent(0); }},
      {"The performance data could not be read (error 2)", kVerPlatformWin32Nt,
       [](TSimulatedPerformanceRegistry& r) { r.PushFailure(2); }, [] { TakeLoadSample(); }},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.message);
    SamplerMachine m(c.platform);
    c.script(m.Registry());
    EXPECT_EQ(ErrorOf(c.action), c.message);
  }
}

TEST(SamplerErrors, FailedFirstSampleLeavesNoInstanceCount) {
  SamplerMachine m;
  m.Registry().PushBlock(BuildPerfData({kJune2003, u"M", {PerfObjectDescription{2, {{10, 0}}, {}}}}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {0, 0}));
  EXPECT_NE(ErrorOf([] { TakeLoadSample(); }), "(no error)");
  EXPECT_EQ(LoadInstanceCount(), -1);
  EXPECT_EQ(ProcessorLoadPercent(1), 100) << "the next good sample is the first, compared against zeros";
}

TEST(SamplerErrors, FailedQueryKeepsTheLastSample) {
  // Reading the stale buffer again would give the same collection time and so a load of 0.
  SamplerMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond / 4}));
  m.Registry().PushFailure(1722);
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + 2 * kSecond, {kSecond}));
  TakeLoadSample();
  TakeLoadSample();
  EXPECT_EQ(ErrorOf([] { TakeLoadSample(); }), "The performance data could not be read (error 1722)");
  EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(0)), 75);
  EXPECT_EQ(ProcessorLoadPercent(0), 25) << "measured from the last good sample";
}

}  // namespace
