/*
 * Runs CPUID on a chosen processor. TCpuid pins the thread, checks the leaf against its range's
 * maximum and executes it. CpuidRangeOf maps a leaf to a range through CpuidRanges and falls back
 * to Standard.
 */
#include "cpu/Cpuid.h"

#include "cpu/CpuAffinity.h"

namespace kelcpu {

TCpuidRange CpuidRangeOf(uint32_t leaf) {
  for (const TCpuidRangeInfo& r : CpuidRanges)
    if (leaf >= r.First && leaf <= r.Last) return r.Range;
  return TCpuidRange::Standard;
}

uint32_t CpuidRangeBase(TCpuidRange range) {
  const auto i = static_cast<size_t>(range);
  // A range value outside the table falls back to base 0.
  return i < CpuidRangeBases.size() ? CpuidRangeBases[i] : CpuidRangeBases[0];
}

uint32_t MaximumCpuidLeaf(TCpuidRange range) {
  TCpuidRegisters r;
  // The base leaf's EAX is the highest leaf of that range.
  ExecuteCpuid(CpuidRangeBase(range), 1, r);
  return r.Eax;
}

// Runs on whichever processor the thread is on now; callers pin first when the processor matters.
bool IsCpuidLeafSupported(uint32_t leaf) { return leaf <= MaximumCpuidLeaf(CpuidRangeOf(leaf)); }

bool IsCpuidLeafAvailable(ProcessorIndex processor, uint32_t leaf) {
  // The pin lives until the return, so the range check runs on that processor.
  Ref<ICpuAffinity> pin = PinToProcessor(processor);
  return IsCpuidLeafSupported(leaf);
}

void ExecuteCpuid(uint32_t leaf, int32_t count, TCpuidRegisters& registers, uint32_t subleaf) {
  zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
  // Only the last run's registers remain; a count below 1 leaves them as they were.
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
  // One run is enough for leaves that need no repeats.
  return TCpuid(processor, leaf, 1, subleaf).Registers();
}

std::string TCpuid::AsText() const {
  // Four characters per register, in EAX, EBX, ECX, EDX order.
  return Eax()->AsCharacters() + Ebx()->AsCharacters() + Ecx()->AsCharacters() + Edx()->AsCharacters();
}

Ref<ICpuBoolean> TCpuid::Available() const { return CpuBoolean(IsCpuidLeafAvailable(processor_, leaf_)); }

}  // namespace kelcpu
