#pragma once
#include "cpu/KelCpuBase.h"

namespace kelcpu {

// An immutable unsigned 16-bit value.
class ICpuWord : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750001ULL, 0x0000000000000002ULL};
  virtual uint8_t HighByte() const = 0;
  virtual uint8_t LowByte() const = 0;
  virtual uint16_t Value() const = 0;
};

class TCpuWord final : public TInterfacedObject<ICpuWord> {
 public:
  explicit TCpuWord(uint16_t value) : value_(value) {}
  uint8_t HighByte() const override { return static_cast<uint8_t>(value_ >> 8); }
  uint8_t LowByte() const override { return static_cast<uint8_t>(value_); }
  uint16_t Value() const override { return value_; }

 private:
  const uint16_t value_;
};

inline Ref<ICpuWord> CpuWord(uint16_t value) { return Make<ICpuWord, TCpuWord>(value); }

}  // namespace kelcpu
