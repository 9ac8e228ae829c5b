#include "cpu/CpuFeature.h"

#include "cpu/Cpuid.h"
#include "cpu/tables/FeatureDetails.h"
#include "cpu/text/StringTable.h"

namespace kelcpu {

uint8_t TCpuFeature::BitIndex() const { return FeatureDetails[row_].BitIndex; }
std::string TCpuFeature::ShortName() const { return std::string(FeatureDetails[row_].ShortName); }
std::string TCpuFeature::Description() const { return std::string(LoadStr(FeatureDetails[row_].Description)); }

Ref<ICpuBoolean> TCpuFeature::Present() const {
  const TFeatureSetSource source = FeatureSetSource(set_);
  Ref<ICpuid> leaf = Cpuid(processor_, source.Leaf);
  if (!leaf->Available()->Value()) return CpuBoolean(false);
  const uint32_t reg =
      FeatureRegisterOf(source.Register, leaf->Ebx()->Value(), leaf->Ecx()->Value(), leaf->Edx()->Value());
  return CpuBoolean(((reg >> (BitIndex() % 32u)) & 1u) != 0);
}

uint8_t TUnknownFeature::BitIndex() const { return kNoFeature; }
std::string TUnknownFeature::ShortName() const { return std::string(LoadStr(StrId::FeatureUnknownName)); }
std::string TUnknownFeature::Description() const { return std::string(LoadStr(StrId::FeatureUnknownDescription)); }

}  // namespace kelcpu
