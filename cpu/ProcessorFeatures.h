/*
 * Hands out a processor's feature sets. Every accessor builds a new TCpuFeatureSet from the stored
 * context and a set number, so nothing is kept between calls and each set reads its leaves only
 * when asked. ByName first finds, through the feature tables, which set holds the name, and then
 * asks that set.
 */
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

 private:
  // Builds a new object on every call, so two calls to the same accessor give two separate sets.
  Ref<ICpuFeatureSet> Set(uint8_t set) const { return Make<ICpuFeatureSet, TCpuFeatureSet>(context_, set); }
  // Copied at construction, so every set keeps the vendor that was read when this context was
  // made.
  TProcessorContext context_;
};

}  // namespace kelcpu
