#pragma once
#include <array>

#include "cpu/CpuBoolean.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

// The 16 descriptor bytes of a processor's cache leaf, collected at construction.
class ICpuCacheDescriptors : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000002ULL};
  // Position 1 to 16; 0 outside.
  virtual int32_t Descriptor(int32_t index) const = 0;
  virtual Ref<ICpuBoolean> Contains(int32_t value) const = 0;
};

class TCpuCacheDescriptors final : public TInterfacedObject<ICpuCacheDescriptors> {
 public:
  TCpuCacheDescriptors(const TProcessorContext& context, uint8_t kind);
  int32_t Descriptor(int32_t index) const override;
  Ref<ICpuBoolean> Contains(int32_t value) const override;

 private:
  // Kept as the object's identity; every answer comes from the bytes collected.
  [[maybe_unused]] ProcessorIndex processor_;
  [[maybe_unused]] uint8_t kind_;
  std::array<int32_t, 16> values_{};
};

}  // namespace kelcpu
