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
  // The 4-bit code of the extended leaves: 0, 1, 2, 4, 6, 8 or 15.
  virtual Ref<ICpuNumber> Encoding() const = 0;
  virtual std::string AsText() const = 0;
};

class TCpuCacheAssociativity final : public TInterfacedObject<ICpuCacheAssociativity> {
 public:
  // An index beyond the seven reads as "None".
  explicit TCpuCacheAssociativity(uint8_t index)
      : index_(index < AssociativityNames.size() ? index : uint8_t{AssocNone}) {}
  Ref<ICpuNumber> Encoding() const override { return CpuNumber(AssociativityCodes[index_]); }
  std::string AsText() const override { return std::string(AssociativityNames[index_]); }

 private:
  uint8_t index_;
};

}  // namespace kelcpu
