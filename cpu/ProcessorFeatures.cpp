#include "cpu/ProcessorFeatures.h"

#include "cpu/Cpuid.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorTopology.h"

#include <map>

namespace kelcpu {

// "TM" searches set 4 (its first row), so only AMD-style processors find it by name.
Ref<ICpuFeature> TProcessorFeatures::ByName(std::string_view name) const {
  const uint8_t row = FirstFeatureRowNamed(FeatureNameKey(name));
  const uint8_t set = row == kNoFeature ? uint8_t{FeatureSetNone} : FirstFeatureSetOf(FeatureDetails[row].Sets);
  return Set(set)->ByName(name);
}

namespace {

// The package of each processor the system reports, with its logical processors. A processor that
// the topology leaves place nowhere (leaf 1 without Hyper-Threading, where the APIC id field may be
// unused and read 0 everywhere) is a package of its own.
std::map<uint64_t, uint32_t> PackagesOfSystem() {
  const auto processors = static_cast<uint8_t>(KelCpuInstance().ProcessorCount()->Available()->Value());
  std::map<uint64_t, uint32_t> packages;
  for (uint8_t i = 0; i < processors; ++i) {
    const TTopologyFields t = TopologyFieldsOf(i);
    const bool placed = t.Source != TTopologySource::Leaf1 || t.LogicalPerPackage > 1;
    const uint64_t key = placed ? uint64_t{Make<IProcessorTopology, TProcessorTopology>(i)->Package()->Value()}
                                : (uint64_t{1} << 32) + i;
    packages.emplace(key, t.LogicalPerPackage);
  }
  return packages;
}

}  // namespace

// Each physical package counts once, with the logical processors its topology leaves give it:
// adding every processor's siblings counted a package as often as the system lists its processors.
Ref<ICpuNumber> TProcessorCount::Logical() const {
  uint32_t sum = 0;
  for (const auto& [key, logical] : PackagesOfSystem()) sum += logical;
  return CpuNumber(sum);
}

Ref<ICpuNumber> TProcessorCount::Packages() const {
  return CpuNumber(static_cast<uint32_t>(PackagesOfSystem().size()));
}

}  // namespace kelcpu
