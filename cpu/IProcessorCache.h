#pragma once
// A processor's caches: level 1 (code, data, unified), level 2, level 3 and the trace cache.

#include "cpu/ICpuCacheSource.h"
#include "cpu/ICpuSegmentedCache.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorCache : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000005ULL};
  virtual Ref<ICpuSegmentedCache> Level1() const = 0;
  virtual Ref<ICpuCacheSource> Level2() const = 0;
  virtual Ref<ICpuCacheSource> Level3() const = 0;
  virtual Ref<ICpuCacheSource> Trace() const = 0;
};

}  // namespace kelcpu
