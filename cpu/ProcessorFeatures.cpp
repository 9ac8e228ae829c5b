#include "cpu/ProcessorFeatures.h"

#include "cpu/Cpuid.h"
#include "cpu/KelCpu.h"

namespace kelcpu {

// "TM" searches set 4 (its first row), so only AMD-style processors find it by name.
Ref<ICpuFeature> TProcessorFeatures::ByName(std::string_view name) const {
  const uint8_t row = FirstFeatureRowNamed(FeatureNameKey(name));
  const uint8_t set = row == kNoFeature ? uint8_t{FeatureSetNone} : FirstFeatureSetOf(FeatureDetails[row].Sets);
  return Set(set)->ByName(name);
}

// Each processor the system reports counts its hyper-threading siblings: leaf 1 EBX bits 23-16
// when it sets the HTT bit, otherwise 1.
Ref<ICpuNumber> TProcessorCount::Logical() const {
  const auto processors = static_cast<uint8_t>(Available()->Value());
  uint32_t sum = 0;
  for (uint8_t i = 0; i < processors; ++i) {
    const bool htt = KelCpuInstance().Processor(i)->Features()->Standard()->ByBit(28)->Present()->Value();
    sum += htt ? Cpuid(i, 1)->Ebx()->HighWord()->LowByte() : 1u;
  }
  return CpuNumber(sum);
}

}  // namespace kelcpu
