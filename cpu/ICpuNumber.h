#pragma once
// An immutable unsigned 32-bit value and its text forms.

#include <string>

#include "cpu/ICpuBoolean.h"
#include "cpu/ICpuWord.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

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

}  // namespace kelcpu
