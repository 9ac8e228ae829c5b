#pragma once
// The library's text formatting: printf-like directives with the user's separators.
//
//   %d  signed decimal integer; a precision gives the least number of digits ("%2.2d" -> 05)
//   %x  upper-case hexadecimal; a precision gives the least number of digits ("%1.8x")
//   %n  fixed-point number, digits grouped in thousands ("%1.1n"), rounded half away from zero on
//       its decimal expansion to 18 significant digits
//   %s  text
// A width right-aligns with blanks ("-" left-aligns); it never cuts.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/NumberFormat.h"

namespace kelcpu {

using FormatArg = std::variant<int64_t, long double, std::string_view>;

std::string Format(std::string_view format, std::initializer_list<FormatArg> args);
std::string Format(std::string_view format, std::initializer_list<FormatArg> args,
                   const zelvo::platform::NumberSeparators& separators);

// v with `decimals` digits after the separator, rounded on its 18-digit decimal expansion.
std::string FormatFixed(long double v, int decimals, const zelvo::platform::NumberSeparators& separators);

}  // namespace kelcpu
