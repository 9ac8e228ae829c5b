#pragma once
#include <string>

#include "cpu/CpuNumber.h"
#include "cpu/KelCpuBase.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

// How many places of a cache a line may go to.
class ICpuCacheAssociativity : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000001ULL};
  // The 4-bit code of the extended leaves (0, 1, 2, 4, 6, 8 or 15 for the first seven); 255 for a
  // way count that code cannot express.
  virtual Ref<ICpuNumber> Encoding() const = 0;
  virtual std::string AsText() const = 0;
};

class TCpuCacheAssociativity final : public TInterfacedObject<ICpuCacheAssociativity> {
 public:
  // An index beyond the table reads as "None"; AssocOtherWays takes its count from `ways`.
  explicit TCpuCacheAssociativity(uint8_t index, uint32_t ways = 0)
      : index_(index == AssocOtherWays || index < kAssociativities.size() ? index : uint8_t{AssocNone}), ways_(ways) {}
  Ref<ICpuNumber> Encoding() const override {
    return CpuNumber(index_ == AssocOtherWays ? kNoAssociativityCode : kAssociativities[index_].Code);
  }
  std::string AsText() const override {
    return index_ == AssocOtherWays ? std::to_string(ways_) + "-Way" : std::string(kAssociativities[index_].Name);
  }

 private:
  uint8_t index_;
  uint32_t ways_;
};

}  // namespace kelcpu
