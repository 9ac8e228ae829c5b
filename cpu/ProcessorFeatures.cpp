#include "cpu/ProcessorFeatures.h"

namespace kelcpu {

// "TM" searches set 4 (its first row), so only AMD-style processors find it by name.
Ref<ICpuFeature> TProcessorFeatures::ByName(std::string_view name) const {
  const uint8_t row = FirstFeatureRowNamed(FeatureNameKey(name));
  const uint8_t set = row == kNoFeature ? uint8_t{FeatureSetNone} : FirstFeatureSetOf(FeatureDetails[row].Sets);
  return Set(set)->ByName(name);
}

}  // namespace kelcpu
