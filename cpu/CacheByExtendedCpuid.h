#pragma once
#include "cpu/CacheLevels.h"
#include "cpu/CpuCacheSource.h"
#include "cpu/Cpuid.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// A cache described by the bit fields of leaf 0x80000005 (level 1) or 0x80000006 (level 2, and
// level 3 on AMD and Hygon). Where the processor lists its caches one by one (leaf 0x8000001D on
// AMD and Hygon, leaf 4 on Zhaoxin), a cache listed there comes from there.
class TCacheByExtendedCpuid final : public TCacheSourceBase {
 public:
  TCacheByExtendedCpuid(const TProcessorContext& context, uint8_t kind);

 protected:
  // Asks the family anew, as the level-2 fields depend on it and on the vendor.
  TCacheFields Fields() const override;

 private:
  TCacheFields LegacyFields() const;
  TProcessorContext context_;
  uint8_t kind_;
  TCpuidRegisters registers_;
  std::vector<TCacheLevel> levels_;
};

}  // namespace kelcpu
