#pragma once
// The cache levels 1 to 4 a report shows, in order: the text and JSON report's cacheLevels and
// the metrics' cache sizes read the same rows.

#include <array>
#include <cstdint>
#include <string_view>

#include "cpu/KelCpu40.h"

namespace cpuinfo {

struct LevelRow {
  std::string_view key;
  std::string_view label;
  uint32_t level;
  std::string_view type;
  kelcpu::Ref<kelcpu::ICpuCacheSource> (*get)(const kelcpu::IProcessorCache&);
};

inline constexpr auto kLevelRows = std::to_array<LevelRow>({
    {"L1d", "L1 data", 1, "data", [](const kelcpu::IProcessorCache& c) { return c.Level1()->Data(); }},
    {"L1i", "L1 code", 1, "code", [](const kelcpu::IProcessorCache& c) { return c.Level1()->Code(); }},
    {"L1", "L1 unified", 1, "unified", [](const kelcpu::IProcessorCache& c) { return c.Level1()->Unified(); }},
    {"L2", "L2", 2, "unified", [](const kelcpu::IProcessorCache& c) { return c.Level2(); }},
    {"L3", "L3", 3, "unified", [](const kelcpu::IProcessorCache& c) { return c.Level3(); }},
    {"L4", "L4", 4, "unified", [](const kelcpu::IProcessorCache& c) { return c.Level4(); }},
});
static_assert(kLevelRows.size() == 6, "kLevelRows has a row too many or too few");

}  // namespace cpuinfo
