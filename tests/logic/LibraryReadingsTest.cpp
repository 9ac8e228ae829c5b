// The main window on the CPU library's readings of a simulated machine: processors answering
// CPUID and scripted performance data.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "LogicFixture.h"
#include "cpuload/SamplerMachine.h"
#include "support/Machines.h"

namespace zelvo::test {
namespace {

constexpr std::int64_t kLoadInterval = zelvo::testing::kSecond;

class LibraryReadings : public LogicFixture {
 protected:
  // A machine of `cpus` processors; `loads[k][i]` is processor i's load in the k-th sample (25,
  // 50, 75 or 100, which the sampler computes exactly).
  void Start(int cpus, const std::vector<std::vector<int>>& loads = {}) {
    std::vector<zelvo::testing::CpuidTable> processors(static_cast<std::size_t>(cpus));
    for (auto& t : processors) {
      t[0] = zelvo::testing::VendorLeaf(1, "GenuineIntel");
      t[1] = {0x00000F29, 0, 0, 0};
      t[0x80000000u] = {0x80000004u, 0, 0, 0};
      zelvo::testing::PutBrand(t, 0x80000002u, "Intel(R)  Pentium(R)  4  CPU  2.80GHz", 3);
    }
    windows_.reset();
    machine_.emplace(std::move(processors));
    sampler_.reset();
    sampler_.emplace();
    std::vector<std::int64_t> idle(static_cast<std::size_t>(cpus) + 1, 0);  // and the total
    std::int64_t time = 0;
    for (const auto& sample : loads) {
      time += kLoadInterval;
      for (std::size_t i = 0; i < sample.size(); ++i) idle[i] += (100 - sample[i]) * kLoadInterval / 100;
      sampler_->Registry().PushBlock(zelvo::testing::ProcessorBlock(time, idle));
    }
    windows_.emplace(MakeLibraryReadings(), data.Path());
  }

  TWindows& Monitor() { return *windows_; }

 private:
  std::optional<zelvo::testing::SamplerMachine> sampler_;
  std::optional<zelvo::testing::MachineScope> machine_;
  // Last: gone before the machine it reads.
  std::optional<TWindows> windows_;
};

TEST_F(LibraryReadings, ActivationShowsTheLibrarysNameAndCountAndStartsTheTimer) {
  Start(2);
  Monitor().Activate();
  EXPECT_TRUE(Monitor().main.MessageBoxes.errors.empty());
  EXPECT_EQ(Monitor().main.StaticText1.caption, "Intel(R) Pentium(R) 4 CPU 2.80GHz");
  EXPECT_EQ(CpuCount, 2);
  EXPECT_EQ(Monitor().main.Window.position, (TPoint{831, 649}));
  EXPECT_TRUE(Monitor().main.Timer1.enabled);
  EXPECT_EQ(Monitor().main.Timer1.interval, 500u);
  EXPECT_TRUE(data.Names().empty());  // reading writes nothing
}

TEST_F(LibraryReadings, TicksShowEachProcessorsLoadFromTheSampler) {
  const struct {
    int cpus;
    std::vector<std::vector<int>> loads;     // per sample, per processor
    std::vector<std::pair<int, int>> shown;  // the two gauges after each tick
  } cases[] = {
      {1, {{25}, {50}, {75}}, {{25, 0}, {50, 0}, {75, 0}}},
      {2, {{25, 75}, {50, 25}, {100, 50}}, {{25, 0}, {25, 25}, {100, 25}}},
      {4, {{25, 50, 50, 50}, {75, 50, 50, 50}, {50, 100, 100, 100}}, {{25, 0}, {75, 0}, {50, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cpus);
    Start(c.cpus, c.loads);
    Monitor().Activate();
    ASSERT_EQ(CpuCount, c.cpus);
    for (std::size_t tick = 0; tick < c.shown.size(); ++tick) {
      SCOPED_TRACE(tick + 1);
      Monitor().Tick();
      EXPECT_EQ(Monitor().main.Gauge1.progress, c.shown[tick].first);
      EXPECT_EQ(Monitor().main.Gauge2.progress, c.shown[tick].second);
    }
    EXPECT_TRUE(Monitor().main.MessageBoxes.errors.empty());
  }
}

TEST_F(LibraryReadings, AFailingSampleAtEveryTickOpensOneBox) {
  Start(1);
  zelvo::testing::SamplerMachine broken;  // data without a processor object
  broken.Registry().PushBlock(platform::BuildPerfData({kLoadInterval, u"SIMULATED", {}}));
  Monitor().Activate();
  for (int i = 0; i < 3; ++i) Monitor().Tick();
  EXPECT_EQ(Monitor().main.MessageBoxes.errors,
            std::vector<std::string>{"Unable to locate the \"Processor\" performance object."});
  EXPECT_EQ(Monitor().main.StaticText2.caption, "?");  // each tick ended at the load
  EXPECT_TRUE(Monitor().main.Timer1.enabled);
}

}  // namespace
}  // namespace zelvo::test
