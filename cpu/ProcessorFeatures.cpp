#include "cpu/ProcessorFeatures.h"

#include "cpu/Cpuid.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorTopology.h"

#include <set>

namespace kelcpu {

// "TM" searches set 4 (its first row), so only AMD-style processors find it by name.
Ref<ICpuFeature> TProcessorFeatures::ByName(std::string_view name) const {
  const uint8_t row = FirstFeatureRowNamed(FeatureNameKey(name));
  const uint8_t set = row == kNoFeature ? uint8_t{FeatureSetNone} : FirstFeatureSetOf(FeatureDetails[row].Sets);
  return Set(set)->ByName(name);
}

// Each physical package counts once, with the logical processors its topology leaves give it:
// adding every processor's siblings counted a package as often as the system lists its processors.
Ref<ICpuNumber> TProcessorCount::Logical() const {
  const auto processors = static_cast<uint8_t>(Available()->Value());
  uint32_t sum = 0;
  std::set<uint32_t> packages;
  for (uint8_t i = 0; i < processors; ++i) {
    Ref<IProcessorTopology> topology = KelCpuInstance().Processor(i)->Topology();
    if (packages.insert(topology->Package()->Value()).second) sum += topology->LogicalPerPackage()->Value();
  }
  return CpuNumber(sum);
}

Ref<ICpuNumber> TProcessorCount::Packages() const {
  const auto processors = static_cast<uint8_t>(Available()->Value());
  std::set<uint32_t> packages;
  for (uint8_t i = 0; i < processors; ++i)
    packages.insert(KelCpuInstance().Processor(i)->Topology()->Package()->Value());
  return CpuNumber(static_cast<uint32_t>(packages.size()));
}

}  // namespace kelcpu
