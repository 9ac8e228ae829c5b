#pragma once
// The processor serial number of CPUID leaf 3, as grouped or plain hexadecimal digits.

#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/Cpuid.h"
#include "cpu/IProcessorSerial.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

// Executes leaf 3 once, at construction; the feature is asked at each call.
class TProcessorSerial final : public TInterfacedObject<IProcessorSerial> {
 public:
  explicit TProcessorSerial(const TProcessorContext& context);
  Ref<ICpuBoolean> Available() const override;
  std::string AsText() const override;
  std::string AsDigits() const override;

 private:
  std::string Joined(std::string_view separator) const;
  TProcessorContext context_;
  TCpuidRegisters leaf3_;
};

}  // namespace kelcpu
