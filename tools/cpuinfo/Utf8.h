#pragma once
// Library text as valid UTF-8 for the machine-read reports.

#include <cstddef>
#include <string>
#include <string_view>

namespace cpuinfo {

// The length of the well-formed UTF-8 character at the front of `s` (1 for ASCII), or 0: no
// overlong forms, no surrogates, nothing past U+10FFFF.
size_t Utf8CharacterLength(std::string_view s);

// `s` with each byte that is no part of a well-formed character replaced by U+FFFD.
std::string ValidUtf8(std::string_view s);

}  // namespace cpuinfo
