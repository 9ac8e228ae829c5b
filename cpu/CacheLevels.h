#pragma once
// The caches a processor describes one by one: leaf 4 on Intel and Zhaoxin, leaf 0x8000001D on AMD
// and Hygon. Each subleaf is one cache with its level, type, geometry and how many logical
// processors share it.

#include <cstdint>
#include <optional>
#include <vector>

#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

struct TCacheLevel {
  uint8_t Level = 0;  // 1, 2, 3...
  uint8_t Type = 0;   // 1 data, 2 code, 3 unified
  uint32_t Size = 0;  // bytes
  uint32_t Ways = 0;
  bool FullyAssociative = false;
  uint32_t LineSize = 0;
  uint32_t SharedBy = 0;  // logical processors
  friend bool operator==(const TCacheLevel&, const TCacheLevel&) = default;
};

// Decodes one subleaf of leaf 4 or 0x8000001D; none for type 0, the end of the list.
std::optional<TCacheLevel> DecodeCacheLevel(uint32_t eax, uint32_t ebx, uint32_t ecx);

// The cache kind a level stands for; none for levels beyond 3.
std::optional<uint8_t> CacheKindOf(const TCacheLevel& cache);

// The leaf the processor describes its caches in (4 or 0x8000001D), or 0 when it has none.
uint32_t CacheLevelLeaf(const TProcessorContext& context);

// Every cache of that leaf, in subleaf order; empty when the processor has no such leaf.
std::vector<TCacheLevel> CacheLevels(const TProcessorContext& context);

// The one cache of a kind among them.
std::optional<TCacheLevel> CacheLevelOfKind(const std::vector<TCacheLevel>& caches, uint8_t kind);

}  // namespace kelcpu
