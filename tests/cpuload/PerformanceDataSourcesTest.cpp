#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <string>
#include <thread>

#include "SamplerMachine.h"
#include "cpuload/LoadSampler.h"
#include "cpuload/ProcessorObjectReader.h"
#include "platform/PerformanceRegistry.h"
#if defined(__linux__)
#include "platform/linux/LinuxPerformanceRegistry.h"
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
  ASSERT_EQ(stat->Cpus.size(), 3u);
  EXPECT_EQ(stat->Cpus[0].IdleTicks(), 51608u + 15u);
  EXPECT_EQ(stat->Cpus[0].TotalTicks(), 4207u + 1042 + 51608 + 15 + 9 + 8);
  EXPECT_EQ(stat->Cpus[1].Name, "cpu1");
  EXPECT_EQ(stat->Cpus[1].Steal, 12u);
  EXPECT_EQ(stat->Cpus[2].TotalTicks(), 10u);
}

TEST(ProcStatText, UnreadableTextIsRefused) {
  const char* cases[] = {"", "intr 1 2 3\n", "cpu  1 2 x 4\n", "cpu  1 2 3 4\ncpu0 1 -2 3 4\n"};
  for (const char* text : cases) EXPECT_FALSE(ParseProcStat(text)) << text;
}

// The Linux registry asks the system host for the computer's name, and the sampler asks it for the
// version: a simulated Linux host answers both, unless a test asks for this machine.
class LinuxPerformanceData : public ::testing::Test {
 protected:
  LinuxPerformanceData() { host_->version = OsVersion{6, 8, 0, kPlatformLinux}; }

  zelvo::Ref<TSimulatedSystemHost> host_{new TSimulatedSystemHost};
  zelvo::platform::ScopedService<ISystemHost> slot_{host_};
};

// The real machine: the processor object holds one instance per processor and the total.
TEST_F(LinuxPerformanceData, ProcessorObjectOfThisMachine) {
  const auto stat = ReadProcStat();
  ASSERT_TRUE(stat);
  zelvo::testing::ExpectProcessorObjectOfThisMachine(stat->Cpus.size() + 1);
}

// The processor times of /proc/stat for the processors listed, each with its idle ticks and one
// tick of user time.
std::string StatText(const std::vector<std::pair<int, uint64_t>>& cpus) {
  std::string text = "cpu  1 0 0 1 0 0 0 0 0 0\n";
  for (const auto& [number, idle] : cpus)
    text += "cpu" + std::to_string(number) + " 1 0 0 " + std::to_string(idle) + " 0 0 0 0 0 0\n";
  return text + "intr 1 2 3\n";
}

// A /proc/stat whose readings are scripted; the last one repeats.
struct ScriptedProcStat {
  std::deque<ProcStatText> readings;
  ProcStatText operator()() {
    ProcStatText next = readings.front();
    if (readings.size() > 1) readings.pop_front();
    return next;
  }
};

struct Reading {
  std::vector<std::string> names;
  kelcpu::ProcessorSample sample;
};

// The instance names and idle counters of one answer.
Reading Read(IPerformanceRegistry& registry) {
  std::vector<uint8_t> buffer(65536);
  uint32_t n = static_cast<uint32_t>(buffer.size());
  EXPECT_EQ(registry.QueryPerformanceValue("238", buffer, n), kErrorSuccess);
  const std::span<const uint8_t> data(buffer.data(), n);
  Reading r;
  kelcpu::ReadProcessorSample(data, -1, r.sample);
  PERF_DATA_BLOCK block{};
  PERF_OBJECT_TYPE object{};
  EXPECT_TRUE(ReadRecord(data, 0, block) && ReadRecord(data, block.HeaderLength, object));
  uint64_t at = block.HeaderLength + object.DefinitionLength;
  for (int32_t i = 0; i < object.NumInstances; ++i) {
    PERF_INSTANCE_DEFINITION instance{};
    PERF_COUNTER_BLOCK counters{};
    EXPECT_TRUE(ReadRecord(data, at, instance) && ReadRecord(data, at + instance.ByteLength, counters));
    std::string name;
    for (uint32_t c = 0; c + 2 < instance.NameLength; c += 2)
      name += static_cast<char>(data[at + instance.NameOffset + c]);
    r.names.push_back(name);
    at += instance.ByteLength + counters.ByteLength;
  }
  return r;
}

int64_t Ticks(uint64_t ticks) { return static_cast<int64_t>(ticks * 10'000'000 / ProcStatTicksPerSecond()); }

// Processor 1 goes offline and comes back: every answer keeps the instances the first one had,
// the one away idles for the time it is away, and its counters go on from there.
TEST_F(LinuxPerformanceData, ProcessorsThatGoAndComeBackKeepTheirInstances) {
  ScriptedProcStat script;
  script.readings = {{StatText({{0, 100}, {1, 100}, {2, 100}})},
                     {StatText({{0, 200}, {2, 200}})},
                     {StatText({{0, 300}, {1, 150}, {2, 300}})},
                     {StatText({{0, 400}, {1, 250}, {2, 400}})}};
  zelvo::Ref<IPerformanceRegistry> registry = MakeLinuxPerformanceRegistry(script);
  const std::vector<std::string> names = {"0", "1", "2", "_Total"};

  const auto later = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return Read(*registry);
  };
  const Reading first = Read(*registry);
  const Reading away = later();
  const Reading back = later();
  const Reading after = later();
  for (const Reading* r : {&first, &away, &back, &after}) EXPECT_EQ(r->names, names);

  EXPECT_EQ(away.sample.Idle[0] - first.sample.Idle[0], Ticks(100));
  EXPECT_GT(away.sample.Time, first.sample.Time);
  EXPECT_EQ(away.sample.Idle[1] - first.sample.Idle[1], away.sample.Time - first.sample.Time);
  EXPECT_EQ(back.sample.Idle[1] - away.sample.Idle[1], back.sample.Time - away.sample.Time);
  EXPECT_EQ(after.sample.Idle[1] - back.sample.Idle[1], Ticks(100));
}

// The sampler fixes its instances at the first sample; it samples on through a processor going
// offline and coming back.
TEST_F(LinuxPerformanceData, SamplerKeepsSamplingThroughHotPlug) {
  ScriptedProcStat script;
  script.readings = {{StatText({{0, 100}, {1, 100}})}, {StatText({{0, 200}})}, {StatText({{0, 300}, {1, 300}})}};
  zelvo::platform::ScopedService<IPerformanceRegistry> slot(MakeLinuxPerformanceRegistry(script));
  kelcpu::LoadSamplerFinalise();
  kelcpu::LoadSamplerInitialise();
  for (int tick = 0; tick < 4; ++tick) {
    SCOPED_TRACE(tick);
    EXPECT_EQ(zelvo::testing::ErrorOf([] { kelcpu::TakeLoadSample(); }), "(no error)");
    EXPECT_EQ(zelvo::testing::ErrorOf([] { kelcpu::ProcessorLoadFraction(1); }), "(no error)");
  }
  kelcpu::LoadSamplerFinalise();
}

// Online "0,2-3": instance 1 is processor 2 and instance 2 processor 3.
TEST_F(LinuxPerformanceData, InstancesFollowTheOnlineProcessors) {
  ScriptedProcStat script;
  script.readings = {{StatText({{0, 1}, {2, 2}, {3, 3}})}};
  zelvo::Ref<IPerformanceRegistry> registry = MakeLinuxPerformanceRegistry(script);
  const Reading r = Read(*registry);
  EXPECT_EQ(r.names, (std::vector<std::string>{"0", "2", "3", "_Total"}));
  EXPECT_EQ(r.sample.Idle[1], Ticks(2));
  EXPECT_EQ(r.sample.Idle[2], Ticks(3));
}

// A /proc/stat that cannot be read says why in words, through the sampler's message.
TEST_F(LinuxPerformanceData, ReadFailuresSayWhy) {
  const struct {
    ProcStatText reading;
    const char* message;
  } cases[] = {
      {{"", EACCES}, "The performance data could not be read: Permission denied (error 5)"},
      {{"", ENOENT}, "The performance data could not be read: No such file or directory (error 2)"},
      {{"", EIO}, "The performance data could not be read: Input/output error (error 30)"},
      {{"", ENXIO}, "The performance data could not be read: Input/output error (error 30)"},
      {{"intr 1 2\n", 0}, "The performance data could not be read: /proc/stat holds no processor times (error 13)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ScriptedProcStat script;
    script.readings = {c.reading};
    zelvo::platform::ScopedService<IPerformanceRegistry> slot(MakeLinuxPerformanceRegistry(script));
    kelcpu::LoadSamplerFinalise();
    kelcpu::LoadSamplerInitialise();
    EXPECT_EQ(zelvo::testing::ErrorOf([] { kelcpu::TakeLoadSample(); }), c.message);
    kelcpu::LoadSamplerFinalise();
  }
}

#endif

}  // namespace
