// The main window's pixel sizes on monitors of other densities: lengths rounded to the nearest
// pixel, parts that touch at 96 dots per inch still touching, every part still inside the part it
// stands on, and every pixel of a part read back in design pixels inside that part, as the
// logic's border-drag test expects.

#include "app/win32/Win32Dpi.h"

#include <gtest/gtest.h>

#include "app/design/MainWindowDesign.h"

namespace zelvo::win32 {
namespace {

namespace design = main_window;

// The densities Windows offers: 100 %, 125 %, 150 %, 175 %, 200 %, 300 %.
constexpr unsigned kDensities[] = {96, 120, 144, 168, 192, 288};

TEST(Win32Dpi, LengthsRoundToTheNearestPixelHalvesDown) {
  struct Case {
    int design;
    unsigned dpi;
    int scaled;
  };
  constexpr Case kCases[] = {
      {193, 96, 193}, {193, 120, 241}, {193, 144, 289}, {89, 144, 133},  {89, 120, 111},
      {11, 120, 14},  {9, 120, 11},    {9, 144, 13},    {1, 120, 1},     {1, 144, 1},
      {2, 144, 3},    {0, 288, 0},     {193, 288, 579}, {-11, 120, -14},  // a character height may be negative: its
                                                                          // size rounds alike
  };
  for (const Case& c : kCases) EXPECT_EQ(Scaled(c.design, c.dpi), c.scaled) << c.design << " at " << c.dpi;
  EXPECT_EQ(Scaled(design::kClientSize, 144), (TSize{289, 133}));
  EXPECT_EQ(Scaled(design::kLabelFont, 120).Pixels, 14);
  EXPECT_EQ(Scaled(design::kLabelFont, 120).Bold, design::kLabelFont.Bold);
}

TEST(Win32Dpi, TouchingPartsStillTouchAndEveryPartStillFits) {
  for (const unsigned dpi : kDensities) {
    SCOPED_TRACE(dpi);
    // Two places side by side whose widths alone would round apart.
    const TRect left = Scaled(TRect{0, 0, 5, 5}, dpi);
    const TRect right = Scaled(TRect{5, 0, 5, 5}, dpi);
    EXPECT_EQ(left.Left + left.Width, right.Left);
    const TSize client = Scaled(design::kClientSize, dpi);
    for (const TPartDesign& part : design::kParts) {
      const TSize parent =
          part.Parent.empty() ? client : Scaled(FindRow(design::kParts, part.Parent).Place, dpi).Size();
      EXPECT_TRUE((TRect{0, 0, parent.Width, parent.Height}.Contains(Scaled(part.Place, dpi)))) << part.Name;
    }
  }
}

TEST(Win32Dpi, EveryPixelOfAPartReadsBackInsideIt) {
  for (const unsigned dpi : kDensities) {
    SCOPED_TRACE(dpi);
    for (int x = -2; x <= design::kClientSize.Width + 2; ++x) EXPECT_EQ(Unscaled(Scaled(x, dpi), dpi), x);
    // The window's two-pixel frame, then the panel; halves rounded up would read the last pixel
    // of the window as outside it at 150 % and 300 %.
    const int client = Scaled(design::kClientSize.Width, dpi);
    for (int p = 0; p < client; ++p) {
      const int x = Unscaled(p, dpi);
      ASSERT_TRUE(x >= 0 && x < design::kClientSize.Width) << "window pixel " << p << " reads as " << x;
    }
    for (const TPartDesign& part : design::kParts) {
      const TRect scaled = Scaled(part.Place, dpi);
      for (const int p : {scaled.Left, scaled.Left + scaled.Width - 1}) {
        const int x = Unscaled(p, dpi);
        EXPECT_TRUE(x >= part.Place.Left && x < part.Place.Left + part.Place.Width)
            << part.Name << ": pixel " << p << " reads as " << x;
      }
    }
  }
}

TEST(Win32Dpi, NoWindowIsTheDesignDensity) { EXPECT_EQ(WindowDpi(nullptr), kDesignDpi); }

}  // namespace
}  // namespace zelvo::win32
