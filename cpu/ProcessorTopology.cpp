#include "cpu/ProcessorTopology.h"

#include <bit>

#include "cpu/Cpuid.h"
#include "cpu/SystemTopology.h"
#include "cpu/tables/TopologyTables.h"

namespace kelcpu {
namespace {

constexpr uint32_t kMaxTopologyLevels = 8;  // bounds a broken table
constexpr uint32_t kLevelTypeSmt = 1;
constexpr uint32_t kApic = 1u << 9;                 // leaf 1 EDX
constexpr uint32_t kHtt = 1u << 28;                 // leaf 1 EDX
constexpr uint32_t kTopologyExtensions = 1u << 22;  // leaf 0x80000001 ECX
constexpr uint32_t kHybrid = 1u << 15;              // leaf 7 EDX

// Intel's topology leaves are read wherever they are: VIA's last designs (the Nano's heirs) have
// leaves 4 and 0xB too, and the kernel reads them on any vendor.
bool HasIntelTopologyLeaves(uint8_t vendor) { return IsIntelLike(vendor) || vendor == VendorCentaur; }

// Leaf 0x1F or 0xB: the last level's shift and count describe the package; the SMT level the core.
bool FromTopologyLeaf(ProcessorIndex p, uint32_t leaf, TTopologyFields& t) {
  if (!IsCpuidLeafAvailable(p, leaf) || (CpuidRegistersOf(p, leaf, 0).Ebx & 0xFFFF) == 0) return false;
  bool any = false;
  for (uint32_t sub = 0; sub < kMaxTopologyLevels; ++sub) {
    const TCpuidRegisters r = CpuidRegistersOf(p, leaf, sub);
    const uint32_t type = (r.Ecx >> 8) & 0xFF;
    if (type == 0) break;
    any = true;
    if (type == kLevelTypeSmt) {
      t.ThreadsPerCore = r.Ebx & 0xFFFF;
      t.SmtShift = r.Eax & 0x1F;
    }
    t.PackageShift = r.Eax & 0x1F;
    t.LogicalPerPackage = r.Ebx & 0xFFFF;
    t.ApicId = r.Edx;
  }
  return any;
}

bool FromAmdLeaves(ProcessorIndex p, TTopologyFields& t) {
  if (!IsCpuidLeafAvailable(p, 0x80000008u)) return false;
  const uint32_t ecx = CpuidRegistersOf(p, 0x80000008u).Ecx;
  const uint32_t threads = (ecx & 0xFF) + 1;
  const uint32_t idBits = (ecx >> 12) & 0xF;
  t.LogicalPerPackage = threads;
  t.PackageShift = idBits != 0 ? idBits : BitsFor(threads);
  if (IsCpuidLeafAvailable(p, 0x8000001Eu) && (CpuidRegistersOf(p, 0x80000001u).Ecx & kTopologyExtensions)) {
    const TCpuidRegisters r = CpuidRegistersOf(p, 0x8000001Eu);
    t.ThreadsPerCore = ((r.Ebx >> 8) & 0xFF) + 1;
    t.SmtShift = BitsFor(t.ThreadsPerCore);
    t.ApicId = r.Eax;  // the extended APIC id: leaf 1 holds only its low 8 bits
  }
  return true;
}

// Leaf 1 EBX bits 23-16 is the most the package can address, not a count; it is all an old
// processor offers. Leaf 4 gives the cores of an Intel package; without it a package with
// Hyper-Threading is one core of that many threads.
void FromLeaf1(ProcessorIndex p, uint8_t vendor, const TCpuidRegisters& leaf1, TTopologyFields& t) {
  const bool htt = (leaf1.Edx & kHtt) != 0;
  const uint32_t addressable = htt ? (leaf1.Ebx >> 16) & 0xFF : 1;
  t.LogicalPerPackage = addressable == 0 ? 1 : addressable;
  t.PackageShift = BitsFor(t.LogicalPerPackage);
  t.Placed = htt && t.LogicalPerPackage > 1;
  uint32_t cores = 1;
  if (HasIntelTopologyLeaves(vendor) && IsCpuidLeafAvailable(p, 4)) cores = (CpuidRegistersOf(p, 4).Eax >> 26) + 1;
  if (cores <= t.LogicalPerPackage) t.ThreadsPerCore = t.LogicalPerPackage / cores;
  t.SmtShift = BitsFor(t.ThreadsPerCore);
}

}  // namespace

uint32_t BitsFor(uint32_t count) { return count <= 1 ? 0 : static_cast<uint32_t>(std::bit_width(count - 1)); }

TTopologyFields TopologyFieldsOf(const TProcessorContext& context) {
  TTopologyFields t;
  const ProcessorIndex p = context.Processor;
  const uint8_t vendor = context.Vendor;
  const TCpuidRegisters leaf1 = CpuidRegistersOf(p, 1);
  t.ApicId = (leaf1.Edx & kApic) ? leaf1.Ebx >> 24 : 0;
  if (HasIntelTopologyLeaves(vendor) && FromTopologyLeaf(p, 0x1F, t)) {
    t.Source = TTopologySource::Leaf1F;
  } else if (HasIntelTopologyLeaves(vendor) && FromTopologyLeaf(p, 0xB, t)) {
    t.Source = TTopologySource::Leaf0B;
  } else if (IsAmdLike(vendor) && FromAmdLeaves(p, t)) {
    t.Source = TTopologySource::AmdExtended;
  } else {
    FromLeaf1(p, vendor, leaf1, t);
  }
  if (t.ThreadsPerCore == 0) t.ThreadsPerCore = 1;
  if (t.LogicalPerPackage == 0) t.LogicalPerPackage = 1;
  if (IsCpuidLeafAvailable(p, 0x1A) && (CpuidRegistersOf(p, 7).Edx & kHybrid))
    t.CoreType = static_cast<uint8_t>(CpuidRegistersOf(p, 0x1A).Eax >> 24);
  return t;
}

TProcessorTopology::TProcessorTopology(const TProcessorContext& context) : fields_(TopologyFieldsOf(context)) {
  const TPlace place = SystemTopology().PlaceOf(context.Processor, fields_);
  logical_ = place.Logical;
  cores_ = place.Cores;
  threads_ = place.Threads;
}

Ref<ICpuNumber> TProcessorTopology::Package() const {
  return CpuNumber(fields_.PackageShift >= 32 ? 0u : fields_.ApicId >> fields_.PackageShift);
}

std::string TProcessorTopology::CoreType() const {
  for (const TCoreTypeInfo& r : CoreTypes)
    if (r.Code == fields_.CoreType) return std::string(r.Name);
  return {};
}

std::string TProcessorTopology::Source() const {
  return std::string(TopologySourceNames[static_cast<size_t>(fields_.Source)]);
}

}  // namespace kelcpu
