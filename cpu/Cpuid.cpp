#include "cpu/Cpuid.h"

#include "cpu/CpuAffinity.h"

namespace kelcpu {
namespace {

struct RangeRow {
  TCpuidRange range;
  uint32_t first;
  uint32_t last;
};

// Leaves outside these rows belong to the standard range.
constexpr RangeRow kRanges[] = {
    // Every leaf of today's extended range, up to 0x80000020 and beyond, is measured against the
    // extended maximum; against the standard one, leaves such as 0x8000001D could never be read.
    {TCpuidRange::Extended, 0x80000000u, 0x8000FFFFu},
    {TCpuidRange::Transmeta, 0x80860000u, 0x80860007u},
};
static_assert(std::size(kRanges) == 2, "kRanges has a row too many or too few");

constexpr uint32_t kRangeBase[] = {0x00000000u, 0x80000000u, 0x80860000u};
static_assert(std::size(kRangeBase) == 3, "kRangeBase has a row too many or too few");

}  // namespace

TCpuidRange CpuidRangeOf(uint32_t leaf) {
  for (const RangeRow& r : kRanges)
    if (leaf >= r.first && leaf <= r.last) return r.range;
  return TCpuidRange::Standard;
}

uint32_t CpuidRangeBase(TCpuidRange range) {
  const auto i = static_cast<size_t>(range);
  return i < std::size(kRangeBase) ? kRangeBase[i] : kRangeBase[0];
}

uint32_t MaximumCpuidLeaf(TCpuidRange range) {
  TCpuidRegisters r;
  ExecuteCpuid(CpuidRangeBase(range), 1, r);
  return r.Eax;
}

bool IsCpuidLeafSupported(uint32_t leaf) { return leaf <= MaximumCpuidLeaf(CpuidRangeOf(leaf)); }

bool IsCpuidLeafAvailable(ProcessorIndex processor, uint32_t leaf) {
  Ref<ICpuAffinity> pin = PinToProcessor(processor);
  return IsCpuidLeafSupported(leaf);
}

void ExecuteCpuid(uint32_t leaf, int32_t count, TCpuidRegisters& registers, uint32_t subleaf) {
  zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
  for (int32_t i = 0; i < count; ++i) registers = host.Cpuid(leaf, subleaf);
}

TCpuid::TCpuid(ProcessorIndex processor, uint32_t leaf, int32_t repeatCount, uint32_t subleaf)
    : processor_(processor), leaf_(leaf), repeatCount_(repeatCount), subleaf_(subleaf) {
  Ref<ICpuAffinity> pin = PinToProcessor(processor);
  // Pinned already: the range is asked of the same processor without pinning again. A count below
  // 1 executes nothing and leaves zeros.
  if (IsCpuidLeafSupported(leaf)) ExecuteCpuid(leaf, repeatCount, registers_, subleaf);
}

TCpuidRegisters CpuidRegistersOf(ProcessorIndex processor, uint32_t leaf, uint32_t subleaf) {
  return TCpuid(processor, leaf, 1, subleaf).Registers();
}

std::string TCpuid::AsText() const {
  return Eax()->AsCharacters() + Ebx()->AsCharacters() + Ecx()->AsCharacters() + Edx()->AsCharacters();
}

Ref<ICpuBoolean> TCpuid::Available() const { return CpuBoolean(IsCpuidLeafAvailable(processor_, leaf_)); }

}  // namespace kelcpu
