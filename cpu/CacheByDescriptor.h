#pragma once
#include "cpu/CpuCacheDescriptors.h"
#include "cpu/CpuCacheSource.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// A cache named by descriptor bytes: the last table row of the kind that the processor reports.
class TCacheByDescriptor final : public TInterfacedObject<ICpuCacheSource> {
 public:
  TCacheByDescriptor(ProcessorIndex processor, uint8_t kind);
  Ref<ICpuCacheAssociativity> Associativity() const override;
  Ref<ICpuBoolean> Present() const override;
  Ref<ICpuNumber> LineSize() const override;
  Ref<ICpuNumber> Size() const override;

 private:
  // Null when no row matches.
  const TCacheDescriptorInfo* Chosen() const;
  // Kept as the object's identity; the descriptors already carry the processor.
  [[maybe_unused]] ProcessorIndex processor_;
  uint8_t kind_;
  Ref<ICpuCacheDescriptors> descriptors_;
};

}  // namespace kelcpu
