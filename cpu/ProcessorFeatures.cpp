#include "cpu/ProcessorFeatures.h"

#include "cpu/CpuNumber.h"
#include "cpu/Cpuid.h"

namespace kelcpu {

// "TM" searches set 4 (its first row), so only AMD-style processors find it by name.
Ref<ICpuFeature> TProcessorFeatures::ByName(std::string_view name) const {
  const FeatureRow row = FirstFeatureRowNamed(FeatureNameKey(name));
  const uint8_t set = row == kNoFeatureRow ? uint8_t{FeatureSetNone} : FirstFeatureSetOf(FeatureDetails[row].Sets);
  return Set(set)->ByName(name);
}

// Leaf 0x24 means AVX10 only where leaf 7 subleaf 1 EDX bit 19 says the processor has it.
Ref<ICpuNumber> TProcessorFeatures::Avx10Version() const {
  const bool avx10 = ((CpuidRegistersOf(context_.Processor, 7, 1).Edx >> 19) & 1u) != 0;
  return CpuNumber(avx10 ? CpuidRegistersOf(context_.Processor, 0x24).Ebx & 0xFFu : 0u);
}

}  // namespace kelcpu
