/*
 * Picks the decoder for one cache kind, and builds a new source bound to the given context at each
 * call.
 */
#include "cpu/ProcessorCache.h"

#include "cpu/CacheByDescriptor.h"
#include "cpu/CacheByExtendedCpuid.h"

namespace kelcpu {

Ref<ICpuCacheSource> CacheSource(const TProcessorContext& context, uint8_t kind, bool extended) {
  if (extended) return Make<ICpuCacheSource, TCacheByExtendedCpuid>(context, kind);
  return Make<ICpuCacheSource, TCacheByDescriptor>(context, kind);
}

}  // namespace kelcpu
