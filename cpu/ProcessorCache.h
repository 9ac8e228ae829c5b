#pragma once
// A processor's caches. Vendors of cache style 1 describe them in the extended leaves, the others
// by descriptor bytes; the choice is made once, when the object is built.

#include "cpu/CpuCacheSource.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// The extended cache leaves when `extended`, otherwise the descriptor bytes.
Ref<ICpuCacheSource> CacheSource(const TProcessorContext& context, uint8_t kind, bool extended);

// The three level-1 caches.
class ICpuSegmentedCache : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000004ULL};
  virtual Ref<ICpuCacheSource> Code() const = 0;
  virtual Ref<ICpuCacheSource> Data() const = 0;
  virtual Ref<ICpuCacheSource> Unified() const = 0;
};

class TCpuSegmentedCache final : public TInterfacedObject<ICpuSegmentedCache> {
 public:
  TCpuSegmentedCache(const TProcessorContext& context, bool extended) : context_(context), extended_(extended) {}
  Ref<ICpuCacheSource> Code() const override { return CacheSource(context_, Level1Code, extended_); }
  Ref<ICpuCacheSource> Data() const override { return CacheSource(context_, Level1Data, extended_); }
  Ref<ICpuCacheSource> Unified() const override { return CacheSource(context_, Level1Unified, extended_); }

 private:
  TProcessorContext context_;
  bool extended_;
};

class IProcessorCache : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000005ULL};
  virtual Ref<ICpuSegmentedCache> Level1() const = 0;
  virtual Ref<ICpuCacheSource> Level2() const = 0;
  virtual Ref<ICpuCacheSource> Level3() const = 0;
  virtual Ref<ICpuCacheSource> Trace() const = 0;
};

class TProcessorCache final : public TInterfacedObject<IProcessorCache> {
 public:
  explicit TProcessorCache(const TProcessorContext& context)
      : context_(context), extended_(context.VendorRow().CacheStyle == 1) {}
  Ref<ICpuSegmentedCache> Level1() const override {
    return Make<ICpuSegmentedCache, TCpuSegmentedCache>(context_, extended_);
  }
  Ref<ICpuCacheSource> Level2() const override { return CacheSource(context_, Level2Cache, extended_); }
  Ref<ICpuCacheSource> Level3() const override { return CacheSource(context_, Level3Cache, extended_); }
  Ref<ICpuCacheSource> Trace() const override { return CacheSource(context_, TraceCache, extended_); }

 private:
  TProcessorContext context_;
  bool extended_;
};

}  // namespace kelcpu
