#pragma once
#include <string>

#include "cpu/ICpuBoolean.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class TCpuBoolean final : public TInterfacedObject<ICpuBoolean> {
 public:
  explicit TCpuBoolean(bool value) : value_(value) {}
  bool Value() const override { return value_; }
  std::string AsYesNo() const override;
  std::string AsTrueFalse() const override;
  std::string AsOnOff() const override;

 private:
  const bool value_;
};

// Immutable, so every false is one shared object and every true another: asking allocates nothing.
Ref<ICpuBoolean> CpuBoolean(bool value);

}  // namespace kelcpu
