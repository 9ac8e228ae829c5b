/*
 * Reads the caches a processor lists subleaf by subleaf. Intel-like vendors use leaf 4; AMD-like
 * vendors use leaf 0x8000001D, but only when the topology-extensions bit is set. CacheLevels
 * decodes subleafs through DecodeCacheLevel until a type of 0 or the bound. CacheLevelOfKind then
 * maps each entry through CacheKindOf and answers the first match.
 */
#include "cpu/CacheLevels.h"

#include "cpu/Cpuid.h"

namespace kelcpu {
namespace {

// Real processors list four to six caches; the bound keeps a broken table from looping.
constexpr uint32_t kMaxCacheSubleafs = 16;
constexpr uint32_t kTopologyExtensionsBit = 22;  // leaf 0x80000001 ECX

}  // namespace

std::optional<TCacheLevel> DecodeCacheLevel(uint32_t eax, uint32_t ebx, uint32_t ecx) {
  const auto type = static_cast<uint8_t>(eax & 0x1F);
  if (type == 0) return std::nullopt;
  TCacheLevel c;
  c.Type = type;
  c.Level = static_cast<uint8_t>((eax >> 5) & 0x7);
  c.FullyAssociative = ((eax >> 9) & 1) != 0;
  // Each count in these registers is stored minus one, hence the +1 on sharers, ways, partitions
  // and line size.
  c.SharedBy = ((eax >> 14) & 0xFFF) + 1;
  c.Ways = (ebx >> 22) + 1;
  const uint32_t partitions = ((ebx >> 12) & 0x3FF) + 1;
  c.LineSize = (ebx & 0xFFF) + 1;
  // Ways × partitions × line size × sets, with ECX holding sets minus one: 8 ways, 1 partition,
  // 64-byte lines and ECX 63 give 32768 bytes. The product is formed in 64 bits and clamped to 32.
  const uint64_t size = uint64_t{c.Ways} * partitions * c.LineSize * (uint64_t{ecx} + 1);
  c.Size = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(size);
  return c;
}

std::optional<uint8_t> CacheKindOf(const TCacheLevel& cache) {
  switch (cache.Level) {
    case 1:
      // Type 1 is data and 2 is code; any other type on level 1 counts as unified.
      return cache.Type == 1 ? Level1Data : cache.Type == 2 ? Level1Code : Level1Unified;
    case 2:
      return Level2Cache;
    case 3:
      return Level3Cache;
    default:
      return std::nullopt;
  }
}

uint32_t CacheLevelLeaf(const TProcessorContext& context) {
  const ProcessorIndex processor = context.Processor;
  const uint8_t vendor = context.Vendor;
  // An Intel-like vendor never falls through to the AMD leaf, even when leaf 4 is missing.
  if (IsIntelLike(vendor)) return IsCpuidLeafAvailable(processor, 4) ? 4u : 0u;
  if (!IsAmdLike(vendor) || !IsCpuidLeafAvailable(processor, 0x8000001Du)) return 0;
  // Leaf 0x8000001D being in range is not enough; the topology-extensions flag must also say the
  // leaf is filled.
  const bool topologyExtensions = (CpuidRegistersOf(processor, 0x80000001u).Ecx >> kTopologyExtensionsBit) & 1;
  return topologyExtensions ? 0x8000001Du : 0u;
}

std::vector<TCacheLevel> CacheLevels(const TProcessorContext& context) {
  std::vector<TCacheLevel> caches;
  const uint32_t leaf = CacheLevelLeaf(context);
  if (leaf == 0) return caches;
  for (uint32_t sub = 0; sub < kMaxCacheSubleafs; ++sub) {
    const TCpuidRegisters r = CpuidRegistersOf(context.Processor, leaf, sub);
    const std::optional<TCacheLevel> cache = DecodeCacheLevel(r.Eax, r.Ebx, r.Ecx);
    // The first type-0 subleaf ends the list; later subleafs are not read.
    if (!cache) break;
    caches.push_back(*cache);
  }
  return caches;
}

std::optional<TCacheLevel> CacheLevelOfKind(const std::vector<TCacheLevel>& caches, uint8_t kind) {
  // Two caches of one kind give only the first in subleaf order.
  for (const TCacheLevel& c : caches)
    if (CacheKindOf(c) == kind) return c;
  return std::nullopt;
}

}  // namespace kelcpu
