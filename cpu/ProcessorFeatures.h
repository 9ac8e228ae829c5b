#pragma once
// A processor's feature sets, and features by short name.

#include <string_view>

#include "cpu/CpuFeature.h"
#include "cpu/CpuFeatureSet.h"
#include "cpu/IProcessorFeatures.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

class TProcessorFeatures final : public TInterfacedObject<IProcessorFeatures> {
 public:
  explicit TProcessorFeatures(const TProcessorContext& context) : context_(context) {}
  Ref<ICpuFeatureSet> Standard() const override { return Set(FeatureSetStandard); }
  Ref<ICpuFeatureSet> StandardExtended() const override { return Set(FeatureSetStandardExtended); }
  Ref<ICpuFeatureSet> Extended() const override { return Set(FeatureSetExtended); }
  Ref<ICpuFeatureSet> PowerManagement() const override { return Set(FeatureSetPowerManagement); }
  Ref<ICpuFeature> ByName(std::string_view name) const override;
  Ref<ICpuFeatureSet> StandardEcx() const override { return Set(FeatureSetStandardEcx); }
  Ref<ICpuFeatureSet> StructuredEbx() const override { return Set(FeatureSetStructuredEbx); }
  Ref<ICpuFeatureSet> StructuredEcx() const override { return Set(FeatureSetStructuredEcx); }
  Ref<ICpuFeatureSet> StructuredEdx() const override { return Set(FeatureSetStructuredEdx); }
  Ref<ICpuFeatureSet> ExtendedEcx() const override { return Set(FeatureSetExtendedEcx); }
  Ref<ICpuFeatureSet> ExtendedEdx() const override { return Set(FeatureSetExtendedEdx); }
  Ref<ICpuFeatureSet> XsaveEax() const override { return Set(FeatureSetXsaveEax); }
  Ref<ICpuFeatureSet> ThermalPowerEax() const override { return Set(FeatureSetThermalPowerEax); }
  Ref<ICpuFeatureSet> Structured1Eax() const override { return Set(FeatureSetStructured1Eax); }
  Ref<ICpuFeatureSet> Structured1Edx() const override { return Set(FeatureSetStructured1Edx); }
  Ref<ICpuFeatureSet> AdvancedPowerEdx() const override { return Set(FeatureSetAdvancedPowerEdx); }
  Ref<ICpuFeatureSet> ExtendedIdEbx() const override { return Set(FeatureSetExtendedIdEbx); }
  Ref<ICpuFeatureSet> Extended2Eax() const override { return Set(FeatureSetExtended2Eax); }
  Ref<ICpuNumber> Avx10Version() const override;

 private:
  Ref<ICpuFeatureSet> Set(uint8_t set) const { return Make<ICpuFeatureSet, TCpuFeatureSet>(context_, set); }
  TProcessorContext context_;
};

}  // namespace kelcpu
