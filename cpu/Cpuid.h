#pragma once
// One CPUID leaf executed on a chosen processor, and the leaf ranges it belongs to.

#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/CpuNumber.h"
#include "cpu/KelCpuBase.h"
#include "cpu/tables/CpuidTables.h"
#include "platform/CpuHost.h"

namespace kelcpu {

using TCpuidRegisters = zelvo::platform::CpuidRegisters;

TCpuidRange CpuidRangeOf(uint32_t leaf);
uint32_t CpuidRangeBase(TCpuidRange range);
// Executes the range's base leaf once on the current processor and returns EAX.
uint32_t MaximumCpuidLeaf(TCpuidRange range);
bool IsCpuidLeafSupported(uint32_t leaf);
// Pins to the processor (on a multi-processor machine) and asks whether it offers the leaf.
bool IsCpuidLeafAvailable(ProcessorIndex processor, uint32_t leaf);
// Executes the leaf (with its subleaf in ECX) `count` times on the current processor; the last
// answer stays.
void ExecuteCpuid(uint32_t leaf, int32_t count, TCpuidRegisters& registers, uint32_t subleaf = 0);

class ICpuid : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750003ULL, 0x0000000000000002ULL};
  virtual ProcessorIndex Processor() const = 0;
  virtual uint32_t Leaf() const = 0;
  virtual int32_t RepeatCount() const = 0;
  // The characters of EAX, EBX, ECX, EDX in that order: 16 characters, NULs kept.
  virtual std::string AsText() const = 0;
  // Whether the processor offers the leaf, asked anew on every call.
  virtual Ref<ICpuBoolean> Available() const = 0;
  virtual Ref<ICpuNumber> Eax() const = 0;
  virtual Ref<ICpuNumber> Ebx() const = 0;
  virtual Ref<ICpuNumber> Ecx() const = 0;
  virtual Ref<ICpuNumber> Edx() const = 0;
  virtual uint32_t Subleaf() const = 0;
};

class TCpuid final : public TInterfacedObject<ICpuid> {
 public:
  TCpuid(ProcessorIndex processor, uint32_t leaf, int32_t repeatCount = 1, uint32_t subleaf = 0);
  ProcessorIndex Processor() const override { return processor_; }
  uint32_t Leaf() const override { return leaf_; }
  int32_t RepeatCount() const override { return repeatCount_; }
  std::string AsText() const override;
  Ref<ICpuBoolean> Available() const override;
  Ref<ICpuNumber> Eax() const override { return CpuNumber(registers_.Eax); }
  Ref<ICpuNumber> Ebx() const override { return CpuNumber(registers_.Ebx); }
  Ref<ICpuNumber> Ecx() const override { return CpuNumber(registers_.Ecx); }
  Ref<ICpuNumber> Edx() const override { return CpuNumber(registers_.Edx); }
  uint32_t Subleaf() const override { return subleaf_; }
  // The four registers at once, for decoders that read several fields.
  const TCpuidRegisters& Registers() const { return registers_; }

 private:
  ProcessorIndex processor_;
  uint32_t leaf_;
  int32_t repeatCount_;
  uint32_t subleaf_;
  TCpuidRegisters registers_;
};

inline Ref<ICpuid> Cpuid(ProcessorIndex processor, uint32_t leaf, int32_t repeatCount = 1) {
  return Make<ICpuid, TCpuid>(processor, leaf, repeatCount);
}

// One subleaf of a leaf, executed once on the processor; zeros when the leaf is not available.
TCpuidRegisters CpuidRegistersOf(ProcessorIndex processor, uint32_t leaf, uint32_t subleaf = 0);

}  // namespace kelcpu
