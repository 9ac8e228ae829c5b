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
    {TCpuidRange::Extended, 0x80000000u, 0x80000008u},
    {TCpuidRange::Transmeta, 0x80860000u, 0x80860007u},
};

constexpr uint32_t kRangeBase[] = {0x00000000u, 0x80000000u, 0x80860000u};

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

void ExecuteCpuid(uint32_t leaf, int32_t count, TCpuidRegisters& registers) {
  zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
  for (int32_t i = 0; i < count; ++i) registers = host.Cpuid(leaf, 0);
}

TCpuid::TCpuid(ProcessorIndex processor, uint32_t leaf, int32_t repeatCount)
    : processor_(processor), leaf_(leaf), repeatCount_(repeatCount) {
  Ref<ICpuAffinity> pin = PinToProcessor(processor);
  // A count below 1 executes nothing and leaves zeros.
  if (IsCpuidLeafAvailable(processor, leaf)) ExecuteCpuid(leaf, repeatCount, registers_);
}

std::string TCpuid::AsText() const {
  return Eax()->AsCharacters() + Ebx()->AsCharacters() + Ecx()->AsCharacters() + Edx()->AsCharacters();
}

Ref<ICpuBoolean> TCpuid::Available() const { return CpuBoolean(IsCpuidLeafAvailable(processor_, leaf_)); }

}  // namespace kelcpu
