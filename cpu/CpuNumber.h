/*
 * An immutable 32-bit value behind ICpuNumber. Unlike CpuBoolean, CpuNumber builds a new object on
 * each call.
 */
#pragma once
#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/CpuWord.h"
#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class TCpuNumber final : public TInterfacedObject<ICpuNumber> {
 public:
  explicit TCpuNumber(uint32_t value) : value_(value) {}
  uint32_t Value() const override { return value_; }
  std::string AsDecimal() const override;
  Ref<ICpuWord> HighWord() const override;
  Ref<ICpuWord> LowWord() const override;
  uint8_t SetBitCount() const override;
  Ref<ICpuBoolean> Bit(uint32_t index) const override;
  std::string AsSize() const override;
  std::string AsHex() const override;
  std::string AsFrequency() const override;
  std::string AsCharacters() const override;
  std::string AsVersion() const override;

 private:
  // Const, so each derived answer, such as words, bits and texts, is fixed once the object exists.
  const uint32_t value_;
};

// Each call allocates; repeated answers for one value are separate objects.
inline Ref<ICpuNumber> CpuNumber(uint32_t value) { return Make<ICpuNumber, TCpuNumber>(value); }

}  // namespace kelcpu
