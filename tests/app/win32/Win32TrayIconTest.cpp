// The tray icon's picture on Win32: the text in its colour over an outline of the contrasting
// colour, as the Linux build draws it, so it reads on light and dark taskbars; drawn at the
// system's small-icon size, its font and outline grown with it.

#include "app/win32/Win32TrayIcon.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/design/MainWindowDesign.h"

namespace zelvo::win32 {
namespace {

// An icon's pixels, top row first: 0x00RRGGBB, and whether each is drawn (the mask is clear).
struct IconPixels {
  std::vector<COLORREF> Color;
  std::vector<bool> Drawn;
};

std::vector<DWORD> Bits(HBITMAP bitmap, int size) {
  BITMAP held{};
  EXPECT_EQ(::GetObjectW(bitmap, sizeof held, &held), static_cast<int>(sizeof held));
  EXPECT_EQ(held.bmWidth, size);
  EXPECT_EQ(held.bmHeight, size);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> bits(static_cast<std::size_t>(size) * size);
  HDC screen = ::GetDC(nullptr);
  const int rows = ::GetDIBits(screen, bitmap, 0, size, bits.data(), &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  EXPECT_EQ(rows, size);
  return bits;
}

IconPixels PixelsOf(HICON icon, int size) {
  ICONINFO info{};
  EXPECT_TRUE(::GetIconInfo(icon, &info));
  const UniqueBitmap mask(info.hbmMask), color(info.hbmColor);
  IconPixels pixels;
  for (const DWORD p : Bits(color.get(), size)) pixels.Color.push_back(p & 0xFFFFFF);
  for (const DWORD p : Bits(mask.get(), size)) pixels.Drawn.push_back((p & 0xFFFFFF) == 0);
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

// The small-icon sizes of 100 %, 125 %, 150 %, 200 % and 300 %.
struct SizeCase {
  int pixels;
  unsigned dpi;
  int fontPixels;
  int outline;
};
constexpr auto kSizes = std::to_array<SizeCase>({
    {16, 96, 11, 1},
    {20, 120, 14, 1},
    {24, 144, 16, 1},
    {32, 192, 22, 2},
    {48, 288, 33, 3},
});

TEST(Win32TrayIcon, FontAndOutlineGrowWithTheIcon) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.pixels);
    EXPECT_EQ(TrayIconDpi(c.pixels), c.dpi);
    EXPECT_EQ(Scaled(main_window::kTrayFont, TrayIconDpi(c.pixels)).Pixels, c.fontPixels);
    EXPECT_EQ(TrayOutlineWidth(c.pixels), c.outline);
  }
}

TEST(Win32TrayIcon, DrawsTheTextOverAContrastingOutlineAtEverySize) {
  HWND owner = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, Instance(), nullptr);
  ASSERT_NE(owner, nullptr) << "no window could be made (under Wine: is there an X display?)";
  {
    // Unless told otherwise, the system's small-icon size.
    const TWin32TrayIcon tray(owner, main_window::kTrayFont);
    EXPECT_EQ(tray.IconPixels(), ::GetSystemMetrics(SM_CXSMICON));
  }
  for (const SizeCase& s : kSizes) {
    TWin32TrayIcon tray(owner, main_window::kTrayFont, s.pixels);
    const int size = s.pixels;
    const int reach = TrayOutlineWidth(size);
    for (const OutlineCase& c : kCases) {
      SCOPED_TRACE(::testing::Message() << c.name << " at " << size);
      tray.SetFontColor(c.text);
      const IconPixels icon = PixelsOf(tray.IconFor("57"), size);
      ASSERT_EQ(icon.Drawn.size(), static_cast<std::size_t>(size) * size);
      int text = 0, outline = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const int i = y * size + x;
          if (!icon.Drawn[i]) continue;
          // Whole pixels of the two colours only: a smoothed edge would blur them into each other.
          ASSERT_TRUE(icon.Color[i] == c.rgbText || icon.Color[i] == c.rgbOutline)
              << "pixel " << x << "," << y << " is " << std::hex << icon.Color[i];
          if (icon.Color[i] != c.rgbText) {
            ++outline;
            continue;
          }
          ++text;
          // Every pixel of the text has drawn pixels all round it, as far as the outline reaches.
          for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
              const int nx = x + dx, ny = y + dy;
              if (nx >= 0 && ny >= 0 && nx < size && ny < size) {
                EXPECT_TRUE(icon.Drawn[ny * size + nx])
                    << "no outline " << dx << "," << dy << " from " << x << "," << y;
              }
            }
        }
      // The text fills about as much of a larger icon: it grew with it.
      EXPECT_GT(text, 10 * size * size / (16 * 16));
      EXPECT_GT(outline, text);  // the outline goes all round
      EXPECT_FALSE(icon.Drawn[0]) << "the corner is transparent";
    }
  }
  ::DestroyWindow(owner);
}

}  // namespace
}  // namespace zelvo::win32
