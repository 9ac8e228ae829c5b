#include "cpu/CacheByExtendedCpuid.h"

#include "cpu/KelCpu.h"
#include "cpu/ProcessorSignature.h"
#include "cpu/ProcessorVendor.h"

namespace kelcpu {
namespace {

uint32_t ExtendedCacheLeaf(uint8_t kind) {
  switch (kind) {
    case Level1Code:
    case Level1Data:
      return 0x80000005u;
    case Level2Cache:
      return 0x80000006u;
    default:
      return 0;  // read nothing
  }
}

}  // namespace

TCacheByExtendedCpuid::TCacheByExtendedCpuid(ProcessorIndex processor, uint8_t kind)
    : processor_(processor), kind_(kind) {
  if (const uint32_t leaf = ExtendedCacheLeaf(kind)) {
    Ref<ICpuid> r = Cpuid(processor, leaf);
    registers_ = {r->Eax()->Value(), r->Ebx()->Value(), r->Ecx()->Value(), r->Edx()->Value()};
  }
}

// Level 1: size in bits 31-24, associativity 23-16, line 7-0. Level 2: size in bits 31-16 and
// associativity code in 15-12, except that Centaur lays it out like level 1 and AMD family 6
// misreports it (always 16-way).
TCacheByExtendedCpuid::Fields TCacheByExtendedCpuid::Read() const {
  const auto byteFields = [](uint32_t reg) { return Fields{reg >> 24, (reg >> 16) & 0xFF, reg & 0xFF}; };
  switch (kind_) {
    case Level1Code:
      return byteFields(registers_.Edx);
    case Level1Data:
      return byteFields(registers_.Ecx);
    case Level2Cache: {
      const uint32_t ecx = registers_.Ecx;
      Ref<IProcessorInformation> info = KelCpuInstance().Processor(processor_);
      const uint8_t vendor = info->Vendor()->Index();
      if (vendor == VendorCentaur) return byteFields(ecx);
      const bool amdFamily6 = vendor == VendorAmd && info->Signature()->Family()->Number()->Value() == 6;
      return Fields{ecx >> 16, amdFamily6 ? 8u : (ecx >> 12) & 0xF, ecx & 0xFF};
    }
    default:
      return Fields{};
  }
}

Ref<ICpuNumber> TCacheByExtendedCpuid::Size() const { return CpuNumber(Read().sizeKb * 1024u); }

Ref<ICpuBoolean> TCacheByExtendedCpuid::Present() const { return CpuBoolean(Size()->Value() > 0); }

Ref<ICpuNumber> TCacheByExtendedCpuid::LineSize() const { return CpuNumber(Present()->Value() ? Read().lineSize : 0u); }

Ref<ICpuCacheAssociativity> TCacheByExtendedCpuid::Associativity() const {
  const uint8_t index = Present()->Value() ? AssociativityOfCode(Read().code) : uint8_t{AssocNone};
  return Make<ICpuCacheAssociativity, TCpuCacheAssociativity>(index);
}

}  // namespace kelcpu
