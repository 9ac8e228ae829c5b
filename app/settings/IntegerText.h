#pragma once
// Integers as both files hold them. Written in plain signed decimal; read with optional leading
// blanks, then either one optional sign and decimal digits within the signed 32-bit range, or a
// hexadecimal form of one to eight digits after "$", "x", "X", "0x" or "0X" (read as signed).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::settings {

// Empty for anything that is not an integer by the rules above.
std::optional<int32_t> ParseInteger(std::string_view text);

std::string FormatInteger(int32_t value);

}  // namespace zelvo::settings
