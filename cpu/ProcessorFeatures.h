#pragma once
// A processor's four feature sets, and features by short name.

#include <string_view>

#include "cpu/CpuFeature.h"
#include "cpu/CpuFeatureSet.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorFeatures : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750061ULL, 0x0000000000000004ULL};
  virtual Ref<ICpuFeatureSet> Standard() const = 0;
  virtual Ref<ICpuFeatureSet> StandardExtended() const = 0;
  virtual Ref<ICpuFeatureSet> Extended() const = 0;
  virtual Ref<ICpuFeatureSet> PowerManagement() const = 0;
  // Searches the set of the first table row with that name (any letter case).
  virtual Ref<ICpuFeature> ByName(std::string_view name) const = 0;
};

class TProcessorFeatures final : public TInterfacedObject<IProcessorFeatures> {
 public:
  explicit TProcessorFeatures(ProcessorIndex processor) : processor_(processor) {}
  Ref<ICpuFeatureSet> Standard() const override { return Set(FeatureSetStandard); }
  Ref<ICpuFeatureSet> StandardExtended() const override { return Set(FeatureSetStandardExtended); }
  Ref<ICpuFeatureSet> Extended() const override { return Set(FeatureSetExtended); }
  Ref<ICpuFeatureSet> PowerManagement() const override { return Set(FeatureSetPowerManagement); }
  Ref<ICpuFeature> ByName(std::string_view name) const override;

 private:
  Ref<ICpuFeatureSet> Set(uint8_t set) const { return Make<ICpuFeatureSet, TCpuFeatureSet>(processor_, set); }
  ProcessorIndex processor_;
};

}  // namespace kelcpu
