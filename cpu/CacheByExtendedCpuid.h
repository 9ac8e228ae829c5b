#pragma once
#include "cpu/CpuCacheSource.h"
#include "cpu/Cpuid.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// A cache described by the bit fields of leaf 0x80000005 (level 1) or 0x80000006 (level 2); other
// kinds are always absent.
class TCacheByExtendedCpuid final : public TInterfacedObject<ICpuCacheSource> {
 public:
  TCacheByExtendedCpuid(ProcessorIndex processor, uint8_t kind);
  Ref<ICpuCacheAssociativity> Associativity() const override;
  Ref<ICpuBoolean> Present() const override;
  Ref<ICpuNumber> LineSize() const override;
  Ref<ICpuNumber> Size() const override;

 private:
  struct Fields {
    uint32_t sizeKb = 0;
    uint32_t code = 0;
    uint32_t lineSize = 0;
  };
  // Asks vendor and family anew, as the level-2 fields depend on them.
  Fields Read() const;
  ProcessorIndex processor_;
  uint8_t kind_;
  TCpuidRegisters registers_;
};

}  // namespace kelcpu
