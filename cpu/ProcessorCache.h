#pragma once
// A processor's caches. Vendors of cache style 1 describe them in the extended leaves, the others
// by descriptor bytes; the choice is made once, when the object is built.

#include "cpu/CpuCacheSource.h"
#include "cpu/ICpuSegmentedCache.h"
#include "cpu/IProcessorCache.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// The extended cache leaves when `extended`, otherwise the descriptor bytes.
Ref<ICpuCacheSource> CacheSource(const TProcessorContext& context, uint8_t kind, bool extended);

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
