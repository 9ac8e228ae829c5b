/*
 * Converts between UTF-8 and UTF-16, each way with one call that measures the result and a second
 * that fills a string of that length.
 */
#include "platform/windows/WideText.h"

#include "platform/windows/Win32.h"

namespace zelvo::platform {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  UINT page = CP_UTF8;
  int n = ::MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  // The fill keeps strict checking only when the text passed as UTF-8; the ANSI fallback fills
  // with no flags, as it was measured.
  const DWORD flags = n > 0 ? MB_ERR_INVALID_CHARS : 0;
  // A zero from the strict measure means the bytes are not valid UTF-8, so the ANSI code page is
  // tried instead.
  if (n == 0) {
    page = CP_ACP;
    n = ::MultiByteToWideChar(page, 0, utf8.data(), size, nullptr, 0);
  }
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(page, flags, utf8.data(), size, out.data(), n);
  return out;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace zelvo::platform
