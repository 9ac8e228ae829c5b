// The user's decimal and thousands separators from the regional settings, read once.

#include "platform/NumberFormat.h"
#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

// A separator of the user's locale; empty when the system cannot say.
std::string LocaleText(LCTYPE item) {
  wchar_t text[8];  // the system allows separators of up to 3 characters and the terminator
  const int n = ::GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, static_cast<int>(std::size(text)));
  return n > 1 ? Utf8(std::wstring_view(text, static_cast<size_t>(n - 1))) : std::string();
}

NumberSeparators UserSeparators() {
  NumberSeparators s;
  if (std::string decimal = LocaleText(LOCALE_SDECIMAL); !decimal.empty()) s.Decimal = decimal;
  s.Thousands = LocaleText(LOCALE_STHOUSAND);
  return s;
}

}  // namespace

template <>
Ref<INumberFormat> MakeSystemService<INumberFormat>() {
  return Make<INumberFormat, TFixedNumberFormat>(UserSeparators());
}

}  // namespace zelvo::platform
