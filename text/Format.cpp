/*
 * Formats text from a printf-like pattern and a list of variant arguments. Format walks the
 * pattern and reads an optional '-', a width and a precision for each directive. It then takes the
 * next argument for %d, %x, %n or %s and pads the field with Pad. %n goes through FormatFixed,
 * which rounds the decimal digits of an 18-significant-digit rendering itself and groups the
 * integer part with the locale's separators. The two-argument Format takes those separators from
 * the INumberFormat service.
 */
#include "text/Format.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kelcpu {
namespace {

// A separator goes before each digit whose count of remaining digits is a multiple of 3. For
// example, "1234567" with "," gives "1,234,567".
std::string Group(const std::string& digits, const std::string& thousands) {
  if (thousands.empty()) return digits;
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += thousands;
    out += digits[i];
  }
  return out;
}

// Pads with spaces on the chosen side up to width. A longer field is kept whole.
std::string Pad(std::string s, int width, bool left) {
  if (width > 0 && s.size() < static_cast<size_t>(width)) {
    const std::string fill(static_cast<size_t>(width) - s.size(), ' ');
    s = left ? s + fill : fill + s;
  }
  return s;
}

int64_t AsInteger(const FormatArg& a) {
  if (auto* i = std::get_if<int64_t>(&a)) return *i;
  // A long double argument is truncated toward zero by the cast.
  if (auto* d = std::get_if<long double>(&a)) return static_cast<int64_t>(*d);
  throw std::invalid_argument("format: a number was expected");
}

long double AsFloat(const FormatArg& a) {
  if (auto* d = std::get_if<long double>(&a)) return *d;
  if (auto* i = std::get_if<int64_t>(&a)) return static_cast<long double>(*i);
  throw std::invalid_argument("format: a number was expected");
}

}  // namespace

std::string FormatFixed(long double v, int decimals, const zelvo::platform::NumberSeparators& separators) {
  const bool negative = v < 0;
  if (negative) v = -v;
  // 18 significant digits: d.ddddddddddddddddde+XX
  char buf[64];
  // For example, 1234.5 prints as 1.23450000000000000e+03, which gives the digits
  // "123450000000000000" and the exponent 3.
  std::snprintf(buf, sizeof buf, "%.17Le", v);
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;

  // value = 0.digits * 10^(exponent + 1); keep the digits up to `decimals` after the point
  const int keep = exponent + 1 + decimals;
  std::string kept;  // the kept digits as one integer: value * 10^decimals
  if (keep <= 0) {
    // A keep at or below zero leaves no kept digits. Only keep == 0 can round up, and only when
    // the first digit is at least 5: 0.5 with 0 decimals has exponent −1, so it gives "1".
    kept = (keep == 0 && digits[0] >= '5') ? "1" : "0";
  } else if (static_cast<size_t>(keep) >= digits.size()) {
    kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
  } else {
    kept = digits.substr(0, static_cast<size_t>(keep));
    // Rounds half up on the first dropped digit, carrying through nines. For example, 99.5 with 0
    // decimals keeps "99", the carry turns it into "00", and a '1' is prepended to give "100".
    if (digits[static_cast<size_t>(keep)] >= '5') {
      int i = static_cast<int>(kept.size()) - 1;
      for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
      if (i < 0)
        kept.insert(kept.begin(), '1');
      else
        ++kept[static_cast<size_t>(i)];
    }
  }
  // Ensures at least one integer digit. For example, 0.25 with 2 decimals keeps "25", which
  // becomes "025", so the integer part is "0" and the fraction is "25".
  if (kept.size() <= static_cast<size_t>(decimals))
    kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
  std::string integer = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  const std::string fraction = kept.substr(kept.size() - static_cast<size_t>(decimals));
  const size_t nonzero = integer.find_first_not_of('0');
  integer = nonzero == std::string::npos ? "0" : integer.substr(nonzero);

  std::string out = Group(integer, separators.Thousands);
  if (decimals > 0) out += separators.Decimal + fraction;
  // A value that prints as all zeros loses its minus sign. For example, −0.4 with 0 decimals gives
  // "0".
  const bool zero = out.find_first_of("123456789") == std::string::npos;
  return negative && !zero ? "-" + out : out;
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args,
                   const zelvo::platform::NumberSeparators& separators) {
  std::string out;
  auto arg = args.begin();
  // Arguments are consumed strictly in order, one per directive. Running out throws.
  auto next = [&]() -> const FormatArg& {
    if (arg == args.end()) throw std::invalid_argument("format: too few arguments");
    return *arg++;
  };
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      continue;
    }
    // The increment also steps past the '%', so a doubled '%' prints one and the other directives
    // start at their first flag character.
    if (++i < format.size() && format[i] == '%') {
      out += '%';
      continue;
    }
    bool left = false;
    if (i < format.size() && format[i] == '-') {
      left = true;
      ++i;
    }
    int width = 0, precision = -1;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') width = width * 10 + (format[i++] - '0');
    if (i < format.size() && format[i] == '.') {
      precision = 0;
      ++i;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        precision = precision * 10 + (format[i++] - '0');
    }
    // A pattern that ends inside a directive, such as "%-5", is rejected before a field is built.
    if (i >= format.size()) throw std::invalid_argument("format: unfinished directive");
    std::string field;
    switch (format[i]) {
      case 'd': {
        const int64_t v = AsInteger(next());
        // The magnitude is taken in unsigned arithmetic, so the most negative int64_t does not
        // overflow when negated.
        std::string digits = std::to_string(v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
        // Precision sets a minimum digit count, and the sign goes before the zeros. For example,
        // %.4d of −42 gives "-0042".
        if (precision > 0 && digits.size() < static_cast<size_t>(precision))
          digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        field = (v < 0 ? "-" : "") + digits;
        break;
      }
      case 'x': {
        char buf[32];
        // Only the low 32 bits are printed, in uppercase with at least one digit by default. For
        // example, −1 gives "FFFFFFFF".
        std::snprintf(buf, sizeof buf, "%.*llX", precision < 0 ? 1 : precision,
                      static_cast<unsigned long long>(static_cast<uint64_t>(AsInteger(next())) & 0xFFFFFFFFu));
        field = buf;
        break;
      }
      case 'n':
        // %n defaults to 2 decimals when no precision is given.
        field = FormatFixed(AsFloat(next()), precision < 0 ? 2 : precision, separators);
        break;
      case 's': {
        const FormatArg& a = next();
        if (auto* s = std::get_if<std::string_view>(&a))
          field = std::string(*s);
        else
          throw std::invalid_argument("format: a text was expected");
        break;
      }
      default:
        throw std::invalid_argument(std::string("format: unknown directive %") + format[i]);
    }
    // Width applies to the finished field, after the sign, zeros and separators are added.
    out += Pad(std::move(field), width, left);
  }
  return out;
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  return Format(format, args, zelvo::platform::Use<zelvo::platform::INumberFormat>().Separators());
}

}  // namespace kelcpu
