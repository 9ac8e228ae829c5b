#pragma once
// A processor's feature sets, and features by short name.

#include <string_view>

#include "cpu/ICpuFeature.h"
#include "cpu/ICpuFeatureSet.h"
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
  // The sets after the first four: every bit of leaf 1 ECX, of leaf 7 EBX, ECX and EDX, and of
  // leaf 0x80000001 ECX.
  virtual Ref<ICpuFeatureSet> StandardEcx() const = 0;
  virtual Ref<ICpuFeatureSet> StructuredEbx() const = 0;
  virtual Ref<ICpuFeatureSet> StructuredEcx() const = 0;
  virtual Ref<ICpuFeatureSet> StructuredEdx() const = 0;
  virtual Ref<ICpuFeatureSet> ExtendedEcx() const = 0;
};

}  // namespace kelcpu
