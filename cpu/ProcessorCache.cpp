#include "cpu/ProcessorCache.h"

#include "cpu/CacheByDescriptor.h"
#include "cpu/CacheByExtendedCpuid.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorVendor.h"

namespace kelcpu {

Ref<ICpuCacheSource> CacheSource(ProcessorIndex processor, uint8_t kind, bool extended) {
  if (extended) return Make<ICpuCacheSource, TCacheByExtendedCpuid>(processor, kind);
  return Make<ICpuCacheSource, TCacheByDescriptor>(processor, kind);
}

TProcessorCache::TProcessorCache(ProcessorIndex processor)
    : processor_(processor), extended_(KelCpuInstance().Processor(processor)->Vendor()->CacheStyle() == 1) {}

}  // namespace kelcpu
