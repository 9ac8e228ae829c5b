/*
 * Reads and writes the integer text of the settings files. ParseInteger skips leading spaces, then
 * sends text with a hex prefix to ParseHexDigits and anything else to ParseDecimal. FormatInteger
 * writes plain decimal, which ParseInteger reads back to the same value.
 */
#include "app/settings/IntegerText.h"

#include <array>

namespace zelvo::settings {
namespace {

constexpr auto kHexPrefixes = std::to_array<std::string_view>({"0x", "0X", "$", "x", "X"});
static_assert(kHexPrefixes.size() == 5, "kHexPrefixes has a row too many or too few");
// Eight hex digits fill exactly 32 bits, so the shifts below cannot lose a digit.
constexpr size_t kMaxHexDigits = 8;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<int32_t> ParseHexDigits(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxHexDigits) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    // For example, "FFFFFFFF" builds 0xFFFFFFFF, and the signed cast below turns it into -1.
    value = value << 4 | static_cast<uint32_t>(d);
  }
  return static_cast<int32_t>(value);
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Kept within one step past the range, so any number of digits cannot overflow.
  const int64_t limit = negative ? int64_t{2147483648} : int64_t{2147483647};
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // For example, "-2147483648" stops at the limit 2147483648 and passes, while "2147483648"
    // without a sign goes past 2147483647 and fails.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
  // Only spaces are skipped, not tabs. Trailing spaces fail as non-digits, and so does a sign
  // before a hex prefix.
  size_t blanks = text.find_first_not_of(' ');
  if (blanks == std::string_view::npos) return std::nullopt;
  text.remove_prefix(blanks);
  // "0x" with nothing after it hands empty digits on and so fails.
  for (std::string_view prefix : kHexPrefixes)
    if (text.starts_with(prefix)) return ParseHexDigits(text.substr(prefix.size()));
  return ParseDecimal(text);
}

std::string FormatInteger(int32_t value) { return std::to_string(value); }

}  // namespace zelvo::settings
