/*
 * Looks up the system's message text for an error code, trims it and converts it to UTF-8.
 */
#include "platform/windows/Win32.h"

#include <iterator>

#include "platform/windows/WideText.h"

namespace zelvo::platform {

std::string Win32SystemText(DWORD code) {
  wchar_t text[512];
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             static_cast<DWORD>(std::size(text)), nullptr);
  while (n > 0 && (text[n - 1] == L'\n' || text[n - 1] == L'\r' || text[n - 1] == L' ' || text[n - 1] == L'.')) --n;
  return Utf8(std::wstring_view(text, n));
}

std::string Win32ErrorText(DWORD code) {
  std::string text = Win32SystemText(code);
  return text.empty() ? "error " + std::to_string(code) : text;
}

}  // namespace zelvo::platform
