#pragma once
// The user's decimal and thousands separators (LC_NUMERIC), for formatted numbers.

#include <string>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

struct NumberSeparators {
  std::string Decimal = ".";
  std::string Thousands;  // empty: no grouping
};

class INumberFormat : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x4e756d466d740001ULL};
  virtual NumberSeparators Separators() = 0;
};

// Fixed separators, for callers that must not depend on the user's locale.
class TFixedNumberFormat final : public TInterfacedObject<INumberFormat> {
 public:
  explicit TFixedNumberFormat(NumberSeparators s) : s_(std::move(s)) {}
  NumberSeparators Separators() override { return s_; }

 private:
  NumberSeparators s_;
};

}  // namespace zelvo::platform
