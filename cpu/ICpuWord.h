#pragma once
// An immutable unsigned 16-bit value.

#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuWord : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750001ULL, 0x0000000000000002ULL};
  virtual uint8_t HighByte() const = 0;
  virtual uint8_t LowByte() const = 0;
  virtual uint16_t Value() const = 0;
};

}  // namespace kelcpu
