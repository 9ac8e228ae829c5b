#pragma once
#include "cpu/CacheTables.h"
#include "cpu/CpuCacheDescriptors.h"
#include "cpu/CpuCacheSource.h"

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
  ProcessorIndex processor_;
  uint8_t kind_;
  Ref<ICpuCacheDescriptors> descriptors_;
};

}  // namespace kelcpu
