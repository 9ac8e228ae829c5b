/*
 * Checks CountCpuList on Linux CPU list text, where inclusive ranges and single numbers add up, as
 * 0-3,6,8-9 gives 4 + 1 + 2 = 7, and malformed text, a reversed range or an empty item gives 0.
 */
#include <gtest/gtest.h>

#include "platform/linux/CpuList.h"

namespace {

TEST(CpuList, CountsRangesAndSingles) {
  const struct {
    const char* list;
    uint32_t count;
  } cases[] = {
      {"0\n", 1}, {"0-1\n", 2}, {"0-3,6,8-9\n", 7}, {"0-63", 64}, {"5", 1},   {"", 0},
      {"\n", 0},  {"x", 0},     {"3-1", 0},         {"0-", 0},    {"0;1", 0}, {"0,,1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(zelvo::platform::CountCpuList(c.list), c.count);
  }
}

}  // namespace
