#include "cpu/CpuFeature.h"

#include "cpu/Cpuid.h"
#include "cpu/tables/FeatureTables.h"
#include "text/StringTable.h"

namespace kelcpu {

uint8_t TCpuFeature::BitIndex() const { return FeatureDetails[row_].BitIndex; }
std::string TCpuFeature::ShortName() const { return std::string(FeatureDetails[row_].ShortName); }
std::string TCpuFeature::Description() const { return std::string(LoadStr(FeatureDetails[row_].Description)); }

Ref<ICpuBoolean> TCpuFeature::Present() const {
  const TFeatureSetSource source = FeatureSetSource(set_);
  // One pinning: a leaf the processor does not offer reads as zeros, so no bit of it is present.
  const TCpuidRegisters leaf = CpuidRegistersOf(processor_, source.Leaf);
  const uint32_t reg = FeatureRegisterOf(source.Register, leaf.Ebx, leaf.Ecx, leaf.Edx);
  return CpuBoolean(((reg >> (BitIndex() % 32u)) & 1u) != 0);
}

uint8_t TUnknownFeature::BitIndex() const { return kNoFeature; }
std::string TUnknownFeature::ShortName() const { return std::string(LoadStr(StrId::FeatureUnknownName)); }
std::string TUnknownFeature::Description() const { return std::string(LoadStr(StrId::FeatureUnknownDescription)); }

}  // namespace kelcpu
