/*
 * Adds each case's processors to one CpuSet in order and to another in reverse, then checks that
 * both compare equal, that Lowest and Has agree with the list for every number up to 320, and that
 * a default set and an empty range are empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/CpuSet.h"

namespace {

using zelvo::platform::CpuSet;

// Processors on both sides of the 64 held in the object itself, added in either order.
TEST(CpuSet, HoldsProcessorsOnEitherSideOfTheFirstWord) {
  const struct {
    const char* what;
    std::vector<uint32_t> cpus;
    uint32_t lowest;
  } cases[] = {
      {"processor 0", {0}, 0},
      {"the last of the first word", {63}, 63},
      {"the first beyond it", {64}, 64},
      {"far beyond it", {300}, 300},
      {"high first, then low", {300, 64, 1}, 1},
      {"both sides of the boundary", {63, 64}, 63},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CpuSet set, reversed;
    for (uint32_t cpu : c.cpus) set.Add(cpu);
    for (auto it = c.cpus.rbegin(); it != c.cpus.rend(); ++it) reversed.Add(*it);
    EXPECT_FALSE(set.Empty());
    EXPECT_EQ(set.Lowest(), c.lowest);
    EXPECT_EQ(set, reversed);
    for (uint32_t cpu = 0; cpu <= 320; ++cpu) {
      const bool listed = std::find(c.cpus.begin(), c.cpus.end(), cpu) != c.cpus.end();
      EXPECT_EQ(set.Has(cpu), listed) << "processor " << cpu;
      if (listed) {
        // Capacity must exceed every member, so a set holding 300 reports a capacity above 300.
        EXPECT_LT(cpu, set.Capacity());
      }
    }
    // The other set holds a processor this one lacks: 0 when the lowest is above 0, otherwise 1,
    // which the only case holding 0 does not list.
    EXPECT_NE(set, CpuSet::Of(c.lowest == 0 ? 1 : 0));
  }
  EXPECT_TRUE(CpuSet().Empty());
  EXPECT_EQ(CpuSet().Lowest(), std::nullopt);
  EXPECT_EQ(CpuSet(), CpuSet::Range(5, 4));  // an empty range adds nothing
}

}  // namespace
