#pragma once
// The three level-1 caches of a processor.

#include "cpu/ICpuCacheSource.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuSegmentedCache : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000004ULL};
  virtual Ref<ICpuCacheSource> Code() const = 0;
  virtual Ref<ICpuCacheSource> Data() const = 0;
  virtual Ref<ICpuCacheSource> Unified() const = 0;
};

}  // namespace kelcpu
