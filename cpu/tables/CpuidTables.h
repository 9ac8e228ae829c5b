#pragma once
// The CPUID leaf ranges: which leaves belong to which range, and each range's base leaf.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kelcpu {

enum class TCpuidRange : uint8_t { Standard = 0, Extended = 1, Transmeta = 2 };

struct TCpuidRangeInfo {
  TCpuidRange Range;
  uint32_t First;
  uint32_t Last;
};

// Leaves outside these rows belong to the standard range.
inline constexpr auto CpuidRanges = std::to_array<TCpuidRangeInfo>({
    // Every leaf of today's extended range, up to 0x80000020 and beyond, is measured against the
    // extended maximum; against the standard one, leaves such as 0x8000001D could never be read.
    {TCpuidRange::Extended, 0x80000000u, 0x8000FFFFu},
    {TCpuidRange::Transmeta, 0x80860000u, 0x80860007u},
});

// By TCpuidRange.
inline constexpr auto CpuidRangeBases = std::to_array<uint32_t>({0x00000000u, 0x80000000u, 0x80860000u});
static_assert(CpuidRangeBases.size() == static_cast<size_t>(TCpuidRange::Transmeta) + 1,
              "CpuidRangeBases needs one row per range");

}  // namespace kelcpu
