#pragma once
// Rounding a measured clock speed to the frequency it was sold at: the customary hundredths of a
// megahertz (1533, 1667, 2083...).

#include <cstdint>
#include <limits>

#include "cpu/tables/SpeedTables.h"

namespace kelcpu {

// The nearest customary frequency; an exact tie goes up.
constexpr uint32_t NormaliseMhz(uint32_t mhz) {
  const uint32_t rest = mhz % 100;
  const uint32_t hundreds = mhz - rest;
  uint32_t lower = MhzFractions[0];
  for (uint32_t upper : MhzFractions) {
    if (upper <= rest) {
      lower = upper;
      continue;
    }
    // Near the top of the range the next hundred does not fit: stay below it.
    const bool fits = upper <= std::numeric_limits<uint32_t>::max() - hundreds;
    return rest - lower < upper - rest || !fits ? hundreds + lower : hundreds + upper;
  }
  return mhz;  // not reached: the last fraction exceeds any rest
}

}  // namespace kelcpu
