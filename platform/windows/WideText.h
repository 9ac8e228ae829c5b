#pragma once
// Text across the Win32 boundary: the program's strings are UTF-8, the system's wide entries take
// UTF-16. Every path and text goes through this one pair, so a folder such as "café" or "数据"
// reaches the system as it is, whatever the ANSI code page.

#include <string>
#include <string_view>

namespace zelvo::platform {

// UTF-16 for a wide entry. Bytes that are not UTF-8 (a line of a file saved by an older editor in
// the ANSI code page) read as the system's own programs read them: in the ANSI code page.
std::wstring Wide(std::string_view utf8);
// The program's UTF-8 for what a wide entry gave.
std::string Utf8(std::wstring_view wide);

}  // namespace zelvo::platform
