#pragma once
// The processor serial number of CPUID leaf 3, as grouped or plain hexadecimal digits.

#include <string>

#include "cpu/ICpuBoolean.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorSerial : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750008ULL, 0x0000000000000001ULL};
  // Whether the processor reports the serial-number feature; the texts do not depend on it.
  virtual Ref<ICpuBoolean> Available() const = 0;
  // "0000-0000-1234-5678-9ABC-DEF0"; Transmeta processors give one register, "0012-ABCD".
  virtual std::string AsText() const = 0;
  virtual std::string AsDigits() const = 0;
};

}  // namespace kelcpu
