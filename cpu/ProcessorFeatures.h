#pragma once
// A processor's feature sets, and features by short name.

#include <string_view>

#include "cpu/CpuFeature.h"
#include "cpu/CpuFeatureSet.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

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
  // The sets after the first four: every bit of leaf 1 ECX, of leaf 7 EBX, ECX and EDX, and of
  // leaf 0x80000001 ECX.
  virtual Ref<ICpuFeatureSet> StandardEcx() const = 0;
  virtual Ref<ICpuFeatureSet> StructuredEbx() const = 0;
  virtual Ref<ICpuFeatureSet> StructuredEcx() const = 0;
  virtual Ref<ICpuFeatureSet> StructuredEdx() const = 0;
  virtual Ref<ICpuFeatureSet> ExtendedEcx() const = 0;
};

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
  Ref<ICpuFeatureSet> Set(uint8_t set) const { return Make<ICpuFeatureSet, TCpuFeatureSet>(context_, set); }
  TProcessorContext context_;
};

}  // namespace kelcpu
