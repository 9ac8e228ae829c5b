/*
 * An immutable 16-bit value split into its high and low byte. CpuWord builds a fresh object on
 * each call.
 */
#pragma once
#include "cpu/ICpuWord.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class TCpuWord final : public TInterfacedObject<ICpuWord> {
 public:
  explicit TCpuWord(uint16_t value) : value_(value) {}
  // 0x1234 gives a high byte of 0x12 and a low byte of 0x34.
  uint8_t HighByte() const override { return static_cast<uint8_t>(value_ >> 8); }
  uint8_t LowByte() const override { return static_cast<uint8_t>(value_); }
  uint16_t Value() const override { return value_; }

 private:
  const uint16_t value_;
};

inline Ref<ICpuWord> CpuWord(uint16_t value) { return Make<ICpuWord, TCpuWord>(value); }

}  // namespace kelcpu
