#include "cpu/ProcessorCount.h"

#include <map>

#include "cpu/ProcessorContext.h"
#include "cpu/ProcessorTopology.h"
#include "platform/CpuHost.h"

namespace kelcpu {
namespace {

// The package of each processor the system reports, with its logical processors. A processor that
// the topology leaves place nowhere (leaf 1 without Hyper-Threading, where the APIC id field may be
// unused and read 0 everywhere) is a package of its own.
std::map<uint64_t, uint32_t> PackagesOfSystem() {
  const auto processors = static_cast<uint8_t>(zelvo::platform::CpuHost().ProcessorCount());
  std::map<uint64_t, uint32_t> packages;
  for (uint8_t i = 0; i < processors; ++i) {
    const TTopologyFields t = TopologyFieldsOf(ProcessorContextOf(i));
    const bool placed = t.Source != TTopologySource::Leaf1 || t.LogicalPerPackage > 1;
    const uint64_t key = placed ? uint64_t{Make<IProcessorTopology, TProcessorTopology>(t)->Package()->Value()}
                                : (uint64_t{1} << 32) + i;
    packages.emplace(key, t.LogicalPerPackage);
  }
  return packages;
}

}  // namespace

Ref<ICpuNumber> TProcessorCount::Available() const { return CpuNumber(zelvo::platform::CpuHost().ProcessorCount()); }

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
