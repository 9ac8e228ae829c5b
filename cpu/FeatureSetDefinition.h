#pragma once
// Which row defines each bit of one feature set for one processor's feature style.

#include <array>
#include <string_view>

#include "cpu/CpuNumber.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/FeatureTables.h"

namespace kelcpu {

class IFeatureSetDefinition : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750061ULL, 0x0000000000000002ULL};
  // The bit carrying a short name (any letter case); kNoFeature when none.
  virtual uint8_t IndexOfName(std::string_view name) const = 0;
  // How many bits have a row, not how many the processor sets.
  virtual Ref<ICpuNumber> Count() const = 0;
};

// Takes the feature style from the vendor and builds its entries at construction.
class TFeatureSetDefinition final : public TInterfacedObject<IFeatureSetDefinition> {
 public:
  TFeatureSetDefinition(const TProcessorContext& context, uint8_t set);
  uint8_t IndexOfName(std::string_view name) const override;
  Ref<ICpuNumber> Count() const override { return CpuNumber(count_); }
  // The row defining a bit; kNoFeature when the bit has none or lies beyond 31.
  uint8_t RowAt(uint8_t bitIndex) const;

 private:
  struct Entry {
    uint8_t row = kNoFeature;
    std::string_view shortName;
  };
  void Build();
  void Place(uint8_t style);

  TProcessorContext context_;
  uint8_t set_;
  uint8_t style_;
  std::array<Entry, 32> entries_;
  uint32_t count_ = 0;
};

}  // namespace kelcpu
