#pragma once
// The processor object that this machine's backend serves: one instance per processor and the
// total, its idle counter in 100-ns units against the collection time. It reads this machine on
// purpose, through the real backends.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "cpuload/ProcessorObjectReader.h"
#include "platform/Clock.h"
#include "platform/PerformanceRegistry.h"

namespace zelvo::testing {

inline void ExpectProcessorObjectOfThisMachine(size_t instances) {
  using namespace platform;
  const UseRealBackend<IPerformanceRegistry, ISystemHost, IClock> thisMachine;
  IPerformanceRegistry& registry = PerformanceRegistry();
  const std::optional<OsVersion> version = SystemHost().Version();
  ASSERT_TRUE(version);
  EXPECT_TRUE(ServesPerformanceData(version->PlatformId)) << version->PlatformId;

  std::vector<uint8_t> small(16);
  uint32_t size = static_cast<uint32_t>(small.size());
  EXPECT_EQ(registry.QueryPerformanceValue("238", small, size), kErrorMoreData);

  std::vector<uint8_t> buffer(1 << 20);
  const auto sample = [&] {
    uint32_t n = static_cast<uint32_t>(buffer.size());
    EXPECT_EQ(registry.QueryPerformanceValue("238", buffer, n), kErrorSuccess);
    kelcpu::ProcessorSample s;
    kelcpu::ReadProcessorSample(std::span(buffer.data(), n), -1, s);
    return s;
  };
  const kelcpu::ProcessorSample before = sample();
  Clock().Sleep(300);
  const kelcpu::ProcessorSample after = sample();

  ASSERT_EQ(before.Idle.size(), instances);
  EXPECT_GT(before.Time, 132'223'104'000'000'000) << "a date after 2020: the first load comes out near 100";
  const double interval = static_cast<double>(after.Time - before.Time);
  EXPECT_GE(interval, 290 * 10'000.0);  // the collection time may count in whole milliseconds
  for (size_t i = 0; i < before.Idle.size(); ++i) {
    const double idle = static_cast<double>(after.Idle[i] - before.Idle[i]) / interval;
    EXPECT_GE(idle, -0.15) << "instance " << i;  // a 10 ms tick over 300 ms, and scheduling
    EXPECT_LE(idle, 1.15) << "instance " << i;
  }
}

}  // namespace zelvo::testing
