// The tray icon's picture on Win32: the text in its colour over a one-pixel outline of the
// contrasting colour, as the Linux build draws it, so it reads on light and dark taskbars.

#include "app/win32/Win32TrayIcon.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/design/MainWindowDesign.h"

namespace zelvo::win32 {
namespace {

constexpr int IconSize = ITextTrayIcon::IconSize;

// An icon's pixels, top row first: 0x00RRGGBB, and whether each is drawn (the mask is clear).
struct IconPixels {
  std::vector<COLORREF> Color;
  std::vector<bool> Drawn;
};

std::vector<DWORD> Bits(HBITMAP bitmap) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = IconSize;
  info.bmiHeader.biHeight = -IconSize;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> bits(IconSize * IconSize);
  HDC screen = ::GetDC(nullptr);
  const int rows = ::GetDIBits(screen, bitmap, 0, IconSize, bits.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  EXPECT_EQ(rows, IconSize);
  return bits;
}

IconPixels PixelsOf(HICON icon) {
  ICONINFO info{};
  EXPECT_TRUE(::GetIconInfo(icon, &info));
  const UniqueBitmap mask(info.hbmMask), color(info.hbmColor);
  IconPixels pixels;
  for (const DWORD p : Bits(color.get())) pixels.Color.push_back(p & 0xFFFFFF);
  for (const DWORD p : Bits(mask.get())) pixels.Drawn.push_back((p & 0xFFFFFF) == 0);
  return pixels;
}

struct OutlineCase {
  const char* name;
  TColor text;
  COLORREF rgbText;  // as a DIB holds it: 0x00RRGGBB
  COLORREF rgbOutline;
};

constexpr auto kCases = std::to_array<OutlineCase>({
    {"white (the design's)", clWhite, 0xFFFFFF, 0x000000},
    {"yellow", 0x00FFFF, 0xFFFF00, 0x000000},
    {"black", 0x000000, 0x000000, 0xFFFFFF},
    {"navy", 0x800000, 0x000080, 0xFFFFFF},
});

TEST(Win32TrayIcon, DrawsTheTextOverAContrastingOutline) {
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, Instance(), nullptr);
  ASSERT_NE(owner, nullptr) << "no window could be made (under Wine: is there an X display?)";
  TWin32TrayIcon tray(owner, main_window::kTrayFont);
  for (const OutlineCase& c : kCases) {
    SCOPED_TRACE(c.name);
    tray.SetFontColor(c.text);
    const IconPixels icon = PixelsOf(tray.IconFor("57"));
    int text = 0, outline = 0;
    for (int y = 0; y < IconSize; ++y)
      for (int x = 0; x < IconSize; ++x) {
        const int i = y * IconSize + x;
        if (!icon.Drawn[i]) continue;
        // Whole pixels of the two colours only: a smoothed edge would blur them into each other.
        ASSERT_TRUE(icon.Color[i] == c.rgbText || icon.Color[i] == c.rgbOutline)
            << "pixel " << x << "," << y << " is " << std::hex << icon.Color[i];
        if (icon.Color[i] != c.rgbText) {
          ++outline;
          continue;
        }
        ++text;
        // Every pixel of the text has drawn pixels all round it.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < IconSize && ny < IconSize) {
              EXPECT_TRUE(icon.Drawn[ny * IconSize + nx]) << "no outline beside " << x << "," << y;
            }
          }
      }
    EXPECT_GT(text, 10);
    EXPECT_GT(outline, text);  // the outline goes all round
    EXPECT_FALSE(icon.Drawn[0]) << "the corner is transparent";
  }
  ::DestroyWindow(owner);
}

}  // namespace
}  // namespace zelvo::win32
