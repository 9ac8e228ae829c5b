/*
 * Finds a window's DPI and the small-icon width, looking the newer user32 entries up at run time
 * and falling back to 96 dpi or the older system metric.
 */
#include "app/win32/Win32Dpi.h"

#include "platform/windows/Win32.h"

namespace zelvo::win32 {

unsigned WindowDpi(HWND window) {
  using GetDpiForWindowEntry = UINT(WINAPI*)(HWND);
  // Static, so the lookup runs once, on the first call.
  static const auto getDpiForWindow = platform::SystemEntry<GetDpiForWindowEntry>("user32.dll", "GetDpiForWindow");
  if (getDpiForWindow == nullptr || window == nullptr) return kDesignDpi;
  const UINT dpi = getDpiForWindow(window);
  // A zero answer, as for an invalid window, also reads as 96.
  return dpi == 0 ? kDesignDpi : dpi;
}

int SmallIconPixels() {
  using GetDpiForSystemEntry = UINT(WINAPI*)();
  using GetSystemMetricsForDpiEntry = int(WINAPI*)(int, UINT);
  static const auto getDpiForSystem = platform::SystemEntry<GetDpiForSystemEntry>("user32.dll", "GetDpiForSystem");
  static const auto getSystemMetricsForDpi =
      platform::SystemEntry<GetSystemMetricsForDpiEntry>("user32.dll", "GetSystemMetricsForDpi");
  int pixels = 0;
  if (getDpiForSystem != nullptr && getSystemMetricsForDpi != nullptr)
    pixels = getSystemMetricsForDpi(SM_CXSMICON, getDpiForSystem());
  // A missing entry or a non-positive answer falls back to GetSystemMetrics.
  if (pixels <= 0) pixels = ::GetSystemMetrics(SM_CXSMICON);
  return pixels > 0 ? pixels : 16;  // the size at 96 dots per inch
}

}  // namespace zelvo::win32
