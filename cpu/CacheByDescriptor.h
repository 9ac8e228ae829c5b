#pragma once
#include "cpu/CpuCacheDescriptors.h"
#include "cpu/CpuCacheSource.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// A cache named by descriptor bytes: the last table row of the kind, of non-zero size, that the
// processor reports. Where no descriptor names the kind (leaf 2 saying 0xFF, "use leaf 4", on every
// recent Intel processor), the cache comes from leaf 4.
class TCacheByDescriptor final : public TCacheSourceBase {
 public:
  TCacheByDescriptor(const TProcessorContext& context, uint8_t kind);

 protected:
  TCacheFields Fields() const override { return fields_; }

 private:
  // Null when no row of non-zero size matches.
  const TCacheDescriptorInfo* Chosen() const;
  uint8_t kind_;
  Ref<ICpuCacheDescriptors> descriptors_;
  TCacheFields fields_;
};

}  // namespace kelcpu
