/*
 * Turns the sampler's load fraction for one processor into whole percent; LoadPercent takes a
 * fresh sample before it reads the fraction.
 */
#include "cpu/ProcessorUsage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cpuload/LoadSampler.h"

namespace kelcpu {

int32_t LoadPercentOf(double fraction) {
  // Only a malformed sample gives percentages beyond 32 bits; they saturate.
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  // The value is scaled first and then truncated toward zero, e.g. 0.456 gives 45 and -0.019 gives
  // -1; NaN gives 0.
  const double percent = std::trunc(fraction * 100);
  if (std::isnan(percent)) return 0;
  return static_cast<int32_t>(std::clamp(percent, kLow, kHigh));
}

Ref<ICpuNumber> TProcessorUsage::LoadPercent() const {
  TakeLoadSample();
  return CpuNumber(static_cast<uint32_t>(LoadPercentOf(ProcessorLoadFraction(index_))));
}

}  // namespace kelcpu
