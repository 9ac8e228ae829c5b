#pragma once
#include <string>

#include "cpu/KelCpuBase.h"

namespace kelcpu {

// An immutable truth value with its three pairs of words.
class ICpuBoolean : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750001ULL, 0x0000000000000003ULL};
  virtual bool Value() const = 0;
  virtual std::string AsYesNo() const = 0;
  virtual std::string AsTrueFalse() const = 0;
  virtual std::string AsOnOff() const = 0;
};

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
