#pragma once
// A processor's feature sets, and features by short name.

#include <string_view>

#include "cpu/ICpuFeature.h"
#include "cpu/ICpuFeatureSet.h"
#include "cpu/ICpuNumber.h"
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
  // Whole registers: 0x80000001 EDX, leaf 0xD subleaf 1 EAX, leaf 6 EAX, leaf 7 subleaf 1 EAX and
  // EDX, 0x80000007 EDX, 0x80000008 EBX and 0x80000021 EAX.
  virtual Ref<ICpuFeatureSet> ExtendedEdx() const = 0;
  virtual Ref<ICpuFeatureSet> XsaveEax() const = 0;
  virtual Ref<ICpuFeatureSet> ThermalPowerEax() const = 0;
  virtual Ref<ICpuFeatureSet> Structured1Eax() const = 0;
  virtual Ref<ICpuFeatureSet> Structured1Edx() const = 0;
  virtual Ref<ICpuFeatureSet> AdvancedPowerEdx() const = 0;
  virtual Ref<ICpuFeatureSet> ExtendedIdEbx() const = 0;
  virtual Ref<ICpuFeatureSet> Extended2Eax() const = 0;
  // The AVX10 version (leaf 0x24 EBX bits 7-0); 0 when leaf 7 subleaf 1 does not announce AVX10.
  virtual Ref<ICpuNumber> Avx10Version() const = 0;
};

}  // namespace kelcpu
