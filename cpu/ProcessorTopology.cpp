/*
 * Reads where one logical processor sits from its CPUID leaves. TopologyFieldsOf starts from the
 * leaf-1 APIC id and tries the 0x1F and then the 0xB subleaf walk on Intel-like vendors, or leaves
 * 0x80000008 and 0x8000001E on AMD-like ones. When none of these answers, it falls back to leaf 1,
 * with leaf 4 for the cores. It records in Source which path answered. TProcessorTopology keeps
 * those fields and derives the package number and cores per package on each query.
 */
#include "cpu/ProcessorTopology.h"

#include <bit>

#include "cpu/Cpuid.h"
#include "cpu/tables/TopologyTables.h"

namespace kelcpu {
namespace {

constexpr uint32_t kMaxTopologyLevels = 8;  // bounds a broken table
// Level type 1, read from ECX bits 15-8, is the SMT level, whose EBX count is the threads of one
// core.
constexpr uint32_t kLevelTypeSmt = 1;
constexpr uint32_t kHtt = 1u << 28;                 // leaf 1 EDX
constexpr uint32_t kTopologyExtensions = 1u << 22;  // leaf 0x80000001 ECX
constexpr uint32_t kHybrid = 1u << 15;              // leaf 7 EDX

// Bits needed to number count ids: 0 for a count of 0 or 1, else bit_width(count - 1); e.g. 6
// gives bit_width(5) = 3, 8 gives 3, and 9 gives 4.
uint32_t BitsFor(uint32_t count) { return count <= 1 ? 0 : static_cast<uint32_t>(std::bit_width(count - 1)); }

// Leaf 0x1F or 0xB: the last level's shift and count describe the package; the SMT level the core.
bool FromTopologyLeaf(ProcessorIndex p, uint32_t leaf, TTopologyFields& t) {
  // A zero count in subleaf 0 is taken as no topology, and nothing is written, so the caller moves
  // on to the next source.
  if (!IsCpuidLeafAvailable(p, leaf) || (CpuidRegistersOf(p, leaf, 0).Ebx & 0xFFFF) == 0) return false;
  bool any = false;
  for (uint32_t sub = 0; sub < kMaxTopologyLevels; ++sub) {
    const TCpuidRegisters r = CpuidRegistersOf(p, leaf, sub);
    const uint32_t type = (r.Ecx >> 8) & 0xFF;
    // Type 0 ends the list; each earlier level overwrites shift, count and id, so the last level
    // reported is the one that stays.
    if (type == 0) break;
    any = true;
    if (type == kLevelTypeSmt) t.ThreadsPerCore = r.Ebx & 0xFFFF;
    t.PackageShift = r.Eax & 0x1F;
    t.LogicalPerPackage = r.Ebx & 0xFFFF;
    t.ApicId = r.Edx;
  }
  return any;
}

bool FromAmdLeaves(ProcessorIndex p, TTopologyFields& t) {
  if (!IsCpuidLeafAvailable(p, 0x80000008u)) return false;
  const uint32_t ecx = CpuidRegistersOf(p, 0x80000008u).Ecx;
  // ECX bits 7-0 hold the thread count minus one and bits 15-12 the APIC id bits; a zero there
  // lets the count set the shift, e.g. 7 gives 8 threads and a shift of 3.
  const uint32_t threads = (ecx & 0xFF) + 1;
  const uint32_t idBits = (ecx >> 12) & 0xF;
  t.LogicalPerPackage = threads;
  t.PackageShift = idBits != 0 ? idBits : BitsFor(threads);
  // Threads per core is read only when topology extensions are reported; otherwise it stays at its
  // default of 1.
  if (IsCpuidLeafAvailable(p, 0x8000001Eu) && (CpuidRegistersOf(p, 0x80000001u).Ecx & kTopologyExtensions))
    t.ThreadsPerCore = ((CpuidRegistersOf(p, 0x8000001Eu).Ebx >> 8) & 0xFF) + 1;
  return true;
}

// Leaf 1 EBX bits 23-16 is the most the package can address, not a count; it is all an old
// processor offers. Leaf 4 gives the cores of an Intel package.
void FromLeaf1(ProcessorIndex p, uint8_t vendor, const TCpuidRegisters& leaf1, TTopologyFields& t) {
  // Without HTT the package counts as one logical processor, and a zero field is raised to 1 as
  // well.
  const uint32_t addressable = (leaf1.Edx & kHtt) ? (leaf1.Ebx >> 16) & 0xFF : 1;
  t.LogicalPerPackage = addressable == 0 ? 1 : addressable;
  t.PackageShift = BitsFor(t.LogicalPerPackage);
  if (IsIntelLike(vendor) && IsCpuidLeafAvailable(p, 4)) {
    // EAX bits 31-26 hold the core count minus one; the guard keeps the quotient at least 1, e.g.
    // 16 addressable and 8 cores give 2, while 4 addressable and 8 cores keep the default.
    const uint32_t cores = (CpuidRegistersOf(p, 4).Eax >> 26) + 1;
    if (cores <= t.LogicalPerPackage) t.ThreadsPerCore = t.LogicalPerPackage / cores;
  }
}

}  // namespace

TTopologyFields TopologyFieldsOf(const TProcessorContext& context) {
  TTopologyFields t;
  const ProcessorIndex p = context.Processor;
  const uint8_t vendor = context.Vendor;
  const TCpuidRegisters leaf1 = CpuidRegistersOf(p, 1);
  // EBX bits 31-24 hold the 8-bit initial APIC id; a 0x1F or 0xB walk replaces it with its EDX
  // value.
  t.ApicId = leaf1.Ebx >> 24;
  // A source that returns false has written nothing, so each later one starts from the leaf-1
  // defaults.
  if (IsIntelLike(vendor) && FromTopologyLeaf(p, 0x1F, t)) {
    t.Source = TTopologySource::Leaf1F;
  } else if (IsIntelLike(vendor) && FromTopologyLeaf(p, 0xB, t)) {
    t.Source = TTopologySource::Leaf0B;
  } else if (IsAmdLike(vendor) && FromAmdLeaves(p, t)) {
    t.Source = TTopologySource::AmdExtended;
  } else {
    // Source keeps its default Leaf1 here.
    FromLeaf1(p, vendor, leaf1, t);
  }
  // Guards the division in CoresPerPackage if an SMT level reported a count of 0.
  if (t.ThreadsPerCore == 0) t.ThreadsPerCore = 1;
  // The core type is read only on hybrid processors that also have leaf 0x1A; elsewhere it stays
  // 0.
  if (IsCpuidLeafAvailable(p, 0x1A) && (CpuidRegistersOf(p, 7).Edx & kHybrid))
    t.CoreType = static_cast<uint8_t>(CpuidRegistersOf(p, 0x1A).Eax >> 24);
  return t;
}

Ref<ICpuNumber> TProcessorTopology::Package() const {
  // A shift of 32 or more is not defined for a 32-bit value, so the package is then 0; e.g. APIC
  // id 0x13 with shift 4 gives package 1.
  return CpuNumber(fields_.PackageShift >= 32 ? 0u : fields_.ApicId >> fields_.PackageShift);
}

Ref<ICpuNumber> TProcessorTopology::CoresPerPackage() const {
  // Integer division, e.g. 16 logical processors at 2 threads per core give 8 cores; any remainder
  // is dropped.
  return CpuNumber(fields_.LogicalPerPackage / fields_.ThreadsPerCore);
}

std::string TProcessorTopology::CoreType() const {
  // A code with no row gives an empty string.
  for (const TCoreTypeInfo& r : CoreTypes)
    if (r.Code == fields_.CoreType) return std::string(r.Name);
  return {};
}

std::string TProcessorTopology::Source() const {
  // The enumerator's value indexes the names table.
  return std::string(TopologySourceNames[static_cast<size_t>(fields_.Source)]);
}

}  // namespace kelcpu
