/*
 * Checks how the load sampler turns processor performance data into per-instance loads, using
 * LoadMachine's simulated registry, which answers each query with the next queued block. Each load
 * is 1 minus the change of an instance's idle counter over the change of the block's collection
 * time. Taking a percent also takes a new sample, so each call covers the time since the previous
 * one. Fractions instead read the stored sample and sample only when none exists.
 */
#include <gtest/gtest.h>

#include "SamplerMachine.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorLoads.h"
#include "cpu/ProcessorUsage.h"
#include "cpuload/LoadSampler.h"
#include "platform/perfdata/PerfDataLayout.h"

using namespace kelcpu;
using namespace zelvo::testing;
using zelvo::platform::BuildPerfData;
using zelvo::platform::PerfObjectDescription;

namespace {

struct IntervalCase {
  const char* what;
  int64_t idleBefore;
  int64_t idleAfter;
  int64_t interval;  // between the two collection times
  int32_t percent;   // ProcessorLoadPercent over the interval
};

TEST(NtSampler, LoadOverOneInterval) {
  // Traced: idle growing 1.01 s in 1 s gives -0.01 and so -1; 1 s of idle in 2 s gives 50; 1 ms of
  // idle in 1 s gives 0.999 and so 99; an interval of zero gives 0.
  const IntervalCase cases[] = {
      {"idle the whole interval", 5 * kSecond, 6 * kSecond, kSecond, 0},
      {"counter moved 1% more than the clock", 5 * kSecond, 5 * kSecond + kSecond * 101 / 100, kSecond, -1},
      {"fully busy", 5 * kSecond, 5 * kSecond, kSecond, 100},
      {"half busy", 0, kSecond, 2 * kSecond, 50},
      {"0.999 truncates to 99", 0, kSecond / 1000, kSecond, 99},
      {"same collection time", 0, 7 * kSecond, 0, 0},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.what);
    LoadMachine m;
    m.Registry().PushBlock(ProcessorBlock(kJune2003, {c.idleBefore, c.idleBefore}));
    m.Registry().PushBlock(ProcessorBlock(kJune2003 + c.interval, {c.idleAfter, c.idleAfter}));
    // Reads the first block; the ProcessorLoadPercent call below reads the second.
    TakeLoadSample();
    EXPECT_EQ(ProcessorLoadPercent(0), c.percent);
    EXPECT_EQ(ProcessorLoadPercent(1), 0) << "the last block answered again: the same collection time";
  }
}

TEST(NtSampler, NegativeLoadReachesTheNumberAsTwosComplement) {
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0}));
  // Idle growing 1.02 s in 1 s gives -2, which the unsigned number holds as 0xFFFFFFFE.
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond * 102 / 100}));
  TakeLoadSample();
  EXPECT_EQ(KelCpuInstance().Processor(0)->Usage()->LoadPercent()->Value(), 0xFFFFFFFEu);
}

TEST(NtSampler, FirstLoadComparesAgainstZeroAndComesOutNear100) {
  LoadMachine m;
  // A machine up for a day, idle 90% of it: tiny against a collection time counted from 1601.
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {86400 * kSecond * 9 / 10, 86400 * kSecond * 9 / 10}));
  // The idle time is a tiny share of the collection time, so the fraction falls just short of 1
  // and truncates to 99.
  EXPECT_EQ(ProcessorLoadPercent(0), 99);
  EXPECT_EQ(LoadInstanceCount(), 2);
}

TEST(NtSampler, FractionTakesTheFirstSampleOnlyWhenNoneExists) {
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond, kSecond}));
  // Only the first block is read: both idle counters are 0 against zero, so both fractions are 1,
  // and the second call reuses that sample rather than asking again.
  EXPECT_NEAR(ProcessorLoadFraction(0), 1.0, 1e-9);
  EXPECT_NEAR(ProcessorLoadFraction(1), 1.0, 1e-9);
  EXPECT_EQ(m.Registry().OfferedSizes().size(), 1u);
}

TEST(NtSampler, IndexBounds) {
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0, 0}));  // two processors and the total
  TakeLoadSample();
  EXPECT_EQ(ErrorOf([] { ProcessorLoadFraction(3); }), "CPU index out of bounds");
  EXPECT_EQ(ErrorOf([] { ProcessorLoadFraction(-1); }), "CPU index out of bounds");
  EXPECT_EQ(ErrorOf([] { ProcessorLoadPercent(255); }), "CPU index out of bounds");
  EXPECT_EQ(ErrorOf([] { ProcessorLoadFraction(2); }), "(no error)") << "the total is an index like any other";
}

TEST(NtSampler, InstanceCountIsFixedByTheFirstSample) {
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond, kSecond / 2, kSecond / 4}));
  TakeLoadSample();
  TakeLoadSample();
  // The second block has a third instance, but the count stays at the first block's 2; processor
  // 1's idle moved 1/2 s in 1 s, giving 50.
  EXPECT_EQ(LoadInstanceCount(), 2);
  EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(1)), 50);
  EXPECT_EQ(ErrorOf([] { ProcessorLoadFraction(2); }), "CPU index out of bounds");
}

TEST(NtSampler, AnswerLargerThanTheBufferIsReadAfterGrowingIn4096ByteSteps) {
  LoadMachine m;
  std::vector<int64_t> idle(300, 0);
  idle[299] = kSecond / 4;  // the last instance, beyond the first 8192 bytes
  std::vector<uint8_t> first = ProcessorBlock(kJune2003, std::vector<int64_t>(300, 0));
  ASSERT_GT(first.size(), 16384u);
  ASSERT_LE(first.size(), 20480u);
  m.Registry().PushBlock(first);
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, idle));
  TakeLoadSample();
  // The first block is between 16384 and 20480 bytes, so offers of 8192, 12288 and 16384 are too
  // small before 20480 fits.
  EXPECT_EQ(m.Registry().OfferedSizes(), (std::vector<uint32_t>{8192, 12288, 16384, 20480}));
  TakeLoadSample();
  EXPECT_EQ(m.Registry().OfferedSizes().back(), 20480u) << "the buffer never shrinks";
  EXPECT_EQ(m.Registry().OfferedSizes().size(), 5u) << "a buffer that fits is asked once";
  // Instance 299's idle moved 1/4 s in 1 s, giving 75, and instance 0's did not move, giving 100.
  EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(299)), 75);
  EXPECT_EQ(LoadPercentOf(ProcessorLoadFraction(0)), 100);
  EXPECT_EQ(m.Registry().ValueNames().front(), "238") << "only the processor object is asked for";
}

TEST(NtSampler, OneSampleStreamServesEveryProcessor) {
  // The monitor alternates: each call's value covers the time since the call before it.
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond, 0}));                    // 0 idle, 1 busy
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + 2 * kSecond, {kSecond * 3 / 2, kSecond}));  // 0 half busy
  // Traced: this call reads the first block; the next reads the second, where processor 1's idle
  // did not move (100); the last reads the third, where processor 0's idle moved 1/2 s in 1 s
  // (50).
  TakeLoadSample();
  EXPECT_EQ(ProcessorLoadPercent(1), 100);
  EXPECT_EQ(ProcessorLoadPercent(0), 50);
}

struct LayoutCase {
  const char* what;
  std::vector<PerfObjectDescription> before;
  std::vector<PerfObjectDescription> after;  // the idle counter of processor 0 moved a quarter second
};

TEST(NtSampler, FindsTheProcessorObjectAndIdleCounterWhereverTheyLie) {
  const std::vector<zelvo::platform::PerfCounterDescription> idleFirst{{6, 0}, {142, 0}};
  const std::vector<zelvo::platform::PerfCounterDescription> idleLast{{142, 0}, {144, 0}, {6, 0}};
  // Its unchanged counter 6 would give a load of 100 if read, so a result of 75 shows that the
  // object titled 238 was the one read.
  const PerfObjectDescription other{
      2, {{10, 0}, {6, 0}}, {{u"x", {kSecond, kSecond}}}};  // a counter 6 of another object
  const LayoutCase cases[] = {
      {"idle counter first", {{238, idleFirst, {{u"0", {0, 0}}}}}, {{238, idleFirst, {{u"0", {kSecond / 4, 0}}}}}},
      {"idle counter after two others",
       {{238, idleLast, {{u"0", {9, 9, 0}}}}},
       {{238, idleLast, {{u"0", {9, 9, kSecond / 4}}}}}},
      {"processor object after another",
       {other, {238, idleFirst, {{u"0", {0, 0}}}}},
       {other, {238, idleFirst, {{u"0", {kSecond / 4, 0}}}}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    LoadMachine m;
    m.Registry().PushBlock(BuildPerfData({kJune2003, u"M", c.before}));
    m.Registry().PushBlock(BuildPerfData({kJune2003 + kSecond, u"M", c.after}));
    TakeLoadSample();
    // Processor 0's idle moved 1/4 s in 1 s in every layout, giving 75.
    EXPECT_EQ(ProcessorLoadPercent(0), 75);
    EXPECT_EQ(LoadInstanceCount(), 1);
  }
}

TEST(NtSampler, LoadsOfEveryInstanceOverOneInterval) {
  LoadMachine m;
  m.Registry().PushBlock(ProcessorBlock(kJune2003, {0, 0, 0}));
  m.Registry().PushBlock(ProcessorBlock(kJune2003 + kSecond, {kSecond, 0, kSecond / 2}));
  // Idle moved 1 s, 0 and 1/2 s in 1 s for the three instances, giving 0, 100 and 50.
  EXPECT_EQ(SampleProcessorLoads(std::chrono::milliseconds(0)), (std::vector<int32_t>{0, 100, 50}));
}

struct PercentCase {
  double fraction;
  int32_t percent;
};

TEST(NtSampler, PercentTruncatesTowardZero) {
  const PercentCase cases[] = {{0.999, 99},  {1.0, 100},   {0.0, 0},           {-0.001, 0},
                               {-0.019, -1}, {0.5049, 50}, {1e12, 2147483647}, {-1e12, -2147483647 - 1}};
  for (const PercentCase& c : cases) EXPECT_EQ(LoadPercentOf(c.fraction), c.percent) << c.fraction;
}

}  // namespace
