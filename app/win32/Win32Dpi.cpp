#include "app/win32/Win32Dpi.h"

#include "platform/windows/Win32.h"

namespace zelvo::win32 {

unsigned WindowDpi(HWND window) {
  using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = platform::SystemEntry<GetDpiForWindowEntry>("user32.dll", "GetDpiForWindow");
  if (getDpiForWindow == nullptr || window == nullptr) return kDesignDpi;
  const UINT dpi = getDpiForWindow(window);
  return dpi == 0 ? kDesignDpi : dpi;
}

}  // namespace zelvo::win32
