#include "platform/windows/Win32.h"

namespace zelvo::platform {

std::string Win32SystemText(DWORD code) {
  char text[512];
  DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' ' || text[n - 1] == '.')) --n;
  return std::string(text, n);
}

std::string Win32ErrorText(DWORD code) {
  std::string text = Win32SystemText(code);
  return text.empty() ? "error " + std::to_string(code) : text;
}

}  // namespace zelvo::platform
