#pragma once
// The main window's pixel sizes on a monitor of any density: the design's pixels are at 96 dots
// per inch, and a per-monitor aware program draws each window in its monitor's pixels.

#include "app/design/PartDesign.h"
#include "app/toolkit/Geometry.h"
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

inline constexpr unsigned kDesignDpi = 96;

// Division rounding down and up, for either sign.
constexpr long long FloorDiv(long long n, long long d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
constexpr long long CeilDiv(long long n, long long d) { return -FloorDiv(-n, d); }

// A design length at `dpi`, rounded to the nearest pixel, halves down: so every pixel of a scaled
// part reads back (Unscaled) inside that part.
constexpr int Scaled(int designPixels, unsigned dpi) {
  return static_cast<int>(CeilDiv(2LL * designPixels * dpi - kDesignDpi, 2LL * kDesignDpi));
}

// A pixel of the window at `dpi` as the design pixel under its centre, for the logic, which
// reasons in design pixels.
constexpr int Unscaled(int pixel, unsigned dpi) {
  return static_cast<int>(FloorDiv((2LL * pixel + 1) * kDesignDpi, 2LL * dpi));
}

// Each edge scaled, so parts that touch at 96 dpi still touch.
constexpr TRect Scaled(const TRect& place, unsigned dpi) {
  const int left = Scaled(place.Left, dpi);
  const int top = Scaled(place.Top, dpi);
  return {left, top, Scaled(place.Left + place.Width, dpi) - left, Scaled(place.Top + place.Height, dpi) - top};
}

constexpr TSize Scaled(TSize size, unsigned dpi) { return {Scaled(size.Width, dpi), Scaled(size.Height, dpi)}; }

constexpr TFontDesign Scaled(TFontDesign font, unsigned dpi) {
  font.Pixels = Scaled(font.Pixels, dpi);
  return font;
}

// The dots per inch of the monitor the window is on: GetDpiForWindow where the system has it
// (Windows 10 1607 and later, looked up so that older systems still start the program), else 96.
unsigned WindowDpi(HWND window);

// The width of a small icon, as the tray shows them: by GetSystemMetricsForDpi at the system's
// density where the system has it (Windows 10 1607 and later), else by GetSystemMetrics.
int SmallIconPixels();

}  // namespace zelvo::win32
