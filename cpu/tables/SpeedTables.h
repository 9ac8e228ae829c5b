#pragma once
// A measured speed's customary fractions, and the AMD model ratings ("1800+") by normalised clock
// speed, one table per level-2 cache size.

#include <array>
#include <cstdint>
#include <span>

#include "text/StringTable.h"

namespace kelcpu {

// Ascending; the last entry carries into the next hundred.
inline constexpr auto MhzFractions = std::to_array<uint32_t>({0, 17, 20, 33, 50, 60, 66, 67, 80, 83, 90, 100});

struct TMappingInfo {
  uint32_t Mhz;
  StrId Rating;
};

// Several speeds share a rating, and 2100 MHz rates above 2133 MHz in the 512 KB table: the rows
// are as the ratings were sold.
inline constexpr auto RatingTable256K = std::to_array<TMappingInfo>({
    {950, StrId::Rating1100},
    {1000, StrId::Rating1200},
    {1100, StrId::Rating1300},
    {1200, StrId::Rating1400},
    {1300, StrId::Rating1500},
    {1333, StrId::Rating1500},
    {1400, StrId::Rating1600},
    {1467, StrId::Rating1700},
    {1500, StrId::Rating1800},
    {1533, StrId::Rating1800},
    {1600, StrId::Rating1900},
    {1667, StrId::Rating2000},
    {1733, StrId::Rating2100},
    {1800, StrId::Rating2200},
    {2000, StrId::Rating2400},
    {2083, StrId::Rating2600},
    {2167, StrId::Rating2700},
    {2250, StrId::Rating2800},
});

inline constexpr auto RatingTable512K = std::to_array<TMappingInfo>({
    {1300, StrId::Rating1700},
    {1400, StrId::Rating1800},
    {1467, StrId::Rating1900},
    {1533, StrId::Rating2000},
    {1600, StrId::Rating2100},
    {1667, StrId::Rating2200},
    {1800, StrId::Rating2400},
    {1833, StrId::Rating2500},
    {1867, StrId::Rating2500},
    {1917, StrId::Rating2600},
    {2000, StrId::Rating2600},
    {2083, StrId::Rating2800},
    {2100, StrId::Rating3000},
    {2133, StrId::Rating2800},
    {2167, StrId::Rating3000},
    {2200, StrId::Rating3200},
});

struct TRatingTableChoice {
  uint32_t Level2Kb;
  std::span<const TMappingInfo> Table;
};

inline constexpr auto RatingTablesByLevel2 = std::to_array<TRatingTableChoice>({
    {256, RatingTable256K},
    {512, RatingTable512K},
});

}  // namespace kelcpu
