#pragma once
#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/CpuWord.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

// An immutable unsigned 32-bit value and its text forms.
class ICpuNumber : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750001ULL, 0x0000000000000001ULL};
  virtual uint32_t Value() const = 0;
  virtual std::string AsDecimal() const = 0;
  virtual Ref<ICpuWord> HighWord() const = 0;
  virtual Ref<ICpuWord> LowWord() const = 0;
  virtual uint8_t SetBitCount() const = 0;
  virtual Ref<ICpuBoolean> Bit(uint32_t index) const = 0;
  virtual std::string AsSize() const = 0;
  virtual std::string AsHex() const = 0;
  virtual std::string AsFrequency() const = 0;
  // The four bytes in memory order, NULs kept: always four characters.
  virtual std::string AsCharacters() const = 0;
  virtual std::string AsVersion() const = 0;
};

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
  const uint32_t value_;
};

inline Ref<ICpuNumber> CpuNumber(uint32_t value) { return Make<ICpuNumber, TCpuNumber>(value); }

}  // namespace kelcpu
