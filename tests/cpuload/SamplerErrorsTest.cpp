/*
 * Checks the exact text of each error the load sampler raises, and what a failed sample leaves
 * behind. Each case builds a LoadMachine for one system version, lets a script change its
 * simulated registry or host, then runs one sampler call and compares the message that ErrorOf
 * catches. The last two tests push a run of blocks and failures to show that a failed first sample
 * leaves no instance count, and that a failed query keeps the last good sample.
 */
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
using zelvo::platform::PerfObjectDescription;

namespace {

// One case: the version the machine reports, a script run on the started machine, and the action
// whose error message is compared.
struct ErrorCase {
  const char* message;
  zelvo::platform::OsVersion version;
  std::function<void(SamplerMachine&)> script;
  std::function<void(SamplerMachine&)> action;
};

TEST(SamplerErrors, EachMessageExactly) {
  // Object 2 with one counter and no instances, a block that holds no processor object 238.
  const PerfObjectDescription system{2, {{10, 0}}, {}};
  // Processor object 238 whose only counters are 142 and 144, with one instance named "0".
  const PerfObjectDescription processorWithoutIdle{238, {{142, 0}, {144, 0}}, {{u"0", {1, 2}}}};
  const ErrorCase cases[] = {
      {"Can't get the Windows version", kWindowsXp, [](SamplerMachine& m) { m.Host().version = std::nullopt; },
       [](SamplerMachine& m) { m.Restart(); }},
      {"Unable to locate the \"Processor\" performance object", kWindowsXp,
       [&](SamplerMachine& m) {
         m.Registry().PushBlock(BuildPerfData({kJune2003, u"M", {system}}));
       },
       [](SamplerMachine&) { TakeLoadSample(); }},
      {"Unable to locate the \"% of CPU usage\" performance counter", kWindowsXp,
       [&](SamplerMachine& m) {
         m.Registry().PushBlock(BuildPerfData({kJune2003, u"M", {system, processorWithoutIdle}}));
       },
       [](SamplerMachine&) { TakeLoadSample(); }},
      {"CPU index out of bounds", kWindowsXp,
       [](SamplerMachine& m) {
         // Two idle counters make the instances "0" and "_Total", so index 2 is one past the end.
         m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0}));
       },
       [](SamplerMachine&) { ProcessorLoadPercent(2); }},
      {"CPU index out of bounds", kWindows98, [](SamplerMachine&) {},
       [](SamplerMachine&) { ProcessorLoadFraction(-1); }},
      {"Unable to start performance monitoring", kWindows98,
       [](SamplerMachine& m) { m.Registry().RemoveKey("PerfStats\\StartStat"); },
       [](SamplerMachine&) { TakeLoadSample(); }},
      {"Unable to read performance data", kWindows98,
       [](SamplerMachine& m) { m.Registry().RemoveKey("PerfStats\\StatData"); },
       [](SamplerMachine&) { ProcessorLoadPercent(0); }},
      {"The performance data could not be read (error 2)", kWindowsXp,
       [](SamplerMachine& m) { m.Registry().PushFailure(2); }, [](SamplerMachine&) { TakeLoadSample(); }},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.message);
    LoadMachine m(c.version);
    // The script runs after the machine has started the sampler, so the version case restarts it
    // in its action: the version is read only at the start.
    c.script(m);
    EXPECT_EQ(ErrorOf([&] { c.action(m); }), c.message);
  }
}

TEST(SamplerErrors, FailedFirstSampleLeavesNoInstanceCount) {
  LoadMachine m;
  // This block lacks the processor object, so the first sample fails; the next block becomes the
  // first good one.
  m.Registry().PushBlock(BuildPerfData({kJune2003, u"M", {PerfObjectDescription{2, {{10, 0}}, {}}}}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {0, 0}));
  EXPECT_NE(ErrorOf([] { TakeLoadSample(); }), "(no error)");
  EXPECT_EQ(LoadInstanceCount(), -1);
  // Block idle 0 against zeros gives a load of 100.
  EXPECT_EQ(ProcessorLoadPercent(1), 100) << "the next good sample is the first, compared against zeros";
}

TEST(SamplerErrors, FailedQueryKeepsTheLastSample) {
  // Reading the stale buffer again would give the same collection time and so a load of 0.
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0}));
  // A quarter second idle over one second: load 75 from the first sample.
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond / 4}));
  m.Registry().PushFailure(1722);
  // Idle rises from kSecond/4 to kSecond over one second, so three quarters idle gives 25 against
  // the second block.
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + 2 * kSecond, {kSecond}));
  TakeLoadSample();
  TakeLoadSample();
  EXPECT_EQ(ErrorOf([] { TakeLoadSample(); }), "The performance data could not be read (error 1722)");
  // The failed query left the load of the first two samples; the next call below reaches the third
  // block.
  EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(0)), 75);
  EXPECT_EQ(ProcessorLoadPercent(0), 25) << "measured from the last good sample";
}

}  // namespace
