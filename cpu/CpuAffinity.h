#pragma once
#include "cpu/KelCpuBase.h"
#include "platform/CpuSet.h"

namespace kelcpu {

// Holding one keeps CPUID on the chosen processor; its release restores the mask it found. A
// processor the system does not let the thread run on raises "Processor N is unavailable".
class ICpuAffinity : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750003ULL, 0x0000000000000001ULL};
};

class TCpuAffinity final : public TInterfacedObject<ICpuAffinity> {
 public:
  explicit TCpuAffinity(ProcessorIndex processor);
  ~TCpuAffinity() override;

 private:
  bool pinned_ = false;
  zelvo::platform::CpuSet set_;       // the set it set
  zelvo::platform::CpuSet restored_;  // the set it found and puts back, whole
};

// Pins to the processor when the machine has more than one; empty otherwise.
Ref<ICpuAffinity> PinToProcessor(ProcessorIndex processor);

}  // namespace kelcpu
