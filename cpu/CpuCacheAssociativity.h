/*
 * Wraps an associativity as a row index, answering with the row's CPUID code and name. An index
 * outside the table becomes AssocNone at construction, so Encoding and AsText can index
 * Associativities without a bound check.
 */
#pragma once
#include <string>

#include "cpu/CpuNumber.h"
#include "cpu/ICpuCacheAssociativity.h"
#include "cpu/KelCpuBase.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {

class TCpuCacheAssociativity final : public TInterfacedObject<ICpuCacheAssociativity> {
 public:
  // An index beyond the table reads as "None"; AssocOtherWays takes its count from `ways`.
  explicit TCpuCacheAssociativity(uint8_t index, uint32_t ways = 0)
      : index_(index == AssocOtherWays || index < Associativities.size() ? index : uint8_t{AssocNone}), ways_(ways) {}
  Ref<ICpuNumber> Encoding() const override {
    // AssocOtherWays has no row of its own, so it reports kNoAssociativityCode. Its text is built
    // from ways_: 24 ways reads "24-Way".
    return CpuNumber(index_ == AssocOtherWays ? kNoAssociativityCode : Associativities[index_].Code);
  }
  std::string AsText() const override {
    return index_ == AssocOtherWays ? std::to_string(ways_) + "-Way" : std::string(Associativities[index_].Name);
  }

 private:
  uint8_t index_;
  uint32_t ways_;
};

}  // namespace kelcpu
