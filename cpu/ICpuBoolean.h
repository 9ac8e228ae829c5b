#pragma once
// An immutable truth value with its three pairs of words.

#include <string>

#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuBoolean : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750001ULL, 0x0000000000000003ULL};
  virtual bool Value() const = 0;
  virtual std::string AsYesNo() const = 0;
  virtual std::string AsTrueFalse() const = 0;
  virtual std::string AsOnOff() const = 0;
};

}  // namespace kelcpu
