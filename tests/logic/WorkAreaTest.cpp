// Work areas per monitor from the panels' struts, and their rounding to scaled pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/WorkArea.h"

namespace zelvo::test {
namespace {

// Two monitors side by side, as one 2560 x 800 desktop.
constexpr TSize kDesktop{2560, 800};
// Rectangles read as left, top, width, height, since the checks below add Left to Width; the right
// monitor starts at x 1280 of the shared desktop.
constexpr TRect kLeftMonitor{0, 0, 1280, 800};
constexpr TRect kRightMonitor{1280, 0, 1280, 800};

// Reserves only the bottom edge: a height counted up from the desktop's bottom, over columns fromX
// to toX, where the cases pass the last column covered, as 1279.
TPanelStrut BottomPanel(int height, int fromX, int toX) {
  TPanelStrut s;
  s.Bottom = height;
  s.BottomStartX = fromX;
  s.BottomEndX = toX;
  return s;
}
TPanelStrut TopPanel(int height, int fromX, int toX) {
  TPanelStrut s;
  s.Top = height;
  s.TopStartX = fromX;
  s.TopEndX = toX;
  return s;
}
// Left and right struts span rows instead of columns, 0 to 799 for a full-height panel.
TPanelStrut LeftPanel(int width, int fromY, int toY) {
  TPanelStrut s;
  s.Left = width;
  s.LeftStartY = fromY;
  s.LeftEndY = toY;
  return s;
}
TPanelStrut RightPanel(int width, int fromY, int toY) {
  TPanelStrut s;
  s.Right = width;
  s.RightStartY = fromY;
  s.RightEndY = toY;
  return s;
}

// A strut trims the whole side of a monitor its span overlaps, even a short span: columns 500 to
// 700 still take 30 rows off all 1280 columns. With panels on every edge the left monitor keeps
// 1280 - 40 = 1240 columns and 800 - 24 - 30 = 746 rows from y 24.
TEST(WorkArea, EachMonitorLosesOnlyThePanelsOnIt) {
  const struct {
    const char* name;
    std::vector<TPanelStrut> struts;
    TRect left, right;
  } cases[] = {
      {"no panel", {}, kLeftMonitor, kRightMonitor},
      {"a bottom panel on each",
       {BottomPanel(30, 0, 1279), BottomPanel(30, 1280, 2559)},
       {0, 0, 1280, 770},
       {1280, 0, 1280, 770}},
      {"a bottom panel on the right one only", {BottomPanel(30, 1280, 2559)}, kLeftMonitor, {1280, 0, 1280, 770}},
      {"a panel at the top of the left one", {TopPanel(24, 0, 1279)}, {0, 24, 1280, 776}, kRightMonitor},
      {"a panel at the left of the left one", {LeftPanel(40, 0, 799)}, {40, 0, 1240, 800}, kRightMonitor},
      {"a panel at the right of the right one", {RightPanel(40, 0, 799)}, kLeftMonitor, {1280, 0, 1240, 800}},
      // Measured from the desktop's left edge, the room crosses the whole left monitor.
      {"a panel at the left of the right one", {LeftPanel(1320, 0, 799)}, kLeftMonitor, {1320, 0, 1240, 800}},
      {"a short bottom panel in the middle of the left one",
       {BottomPanel(30, 500, 700)},
       {0, 0, 1280, 770},
       kRightMonitor},
      {"panels on every edge",
       {TopPanel(24, 0, 2559), BottomPanel(30, 0, 2559), LeftPanel(40, 0, 799), RightPanel(50, 0, 799)},
       {40, 24, 1240, 746},
       {1280, 24, 1230, 746}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MonitorWorkArea(kLeftMonitor, kDesktop, c.struts), c.left);
    EXPECT_EQ(MonitorWorkArea(kRightMonitor, kDesktop, c.struts), c.right);
  }
}

TEST(WorkArea, AShorterMonitorLosesTheRoomMeasuredFromTheDesktopsBottom) {
  // A 1280 x 600 monitor beside an 800-pixel one: its panel keeps 230 pixels from the bottom.
  const TRect shorter{1280, 0, 1280, 600};
  // The strut reaches up to 800 - 230 = 570 on the desktop, so the 600-row monitor loses only its
  // lowest 30 rows.
  EXPECT_EQ(MonitorWorkArea(shorter, kDesktop, {BottomPanel(230, 1280, 2559)}), (TRect{1280, 0, 1280, 570}));
}

TEST(WorkArea, ScaledAreasRoundInwards) {
  const struct {
    const char* name;
    TRect deviceArea, deviceScreen, scaledScreen;
    double ratio;
    TRect scaled;
  } cases[] = {
      {"unscaled", {0, 0, 1024, 738}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1.0, {0, 0, 1024, 738}},
      {"2x, even panel", {0, 0, 2560, 1540}, {0, 0, 2560, 1600}, {0, 0, 1280, 800}, 2.0, {0, 0, 1280, 770}},
      {"2x, odd panel", {0, 0, 2560, 1569}, {0, 0, 2560, 1600}, {0, 0, 1280, 800}, 2.0, {0, 0, 1280, 784}},
      {"1.5x, left panel", {46, 0, 1874, 1200}, {0, 0, 1920, 1200}, {0, 0, 1280, 800}, 1.5, {31, 0, 1248, 799}},
      {"1.5x, bottom panel", {0, 0, 1024, 738}, {0, 0, 1024, 768}, {0, 0, 683, 512}, 1.5, {0, 0, 682, 491}},
      {"1.5x, second monitor",
       {1920, 0, 1920, 1155},
       {1920, 0, 1920, 1200},
       {1280, 0, 1280, 800},
       1.5,
       {1280, 0, 1279, 769}},
      {"no area", {}, {0, 0, 1920, 1200}, {0, 0, 1280, 800}, 1.5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TRect scaled = ScaledWorkArea(c.deviceArea, c.deviceScreen, c.scaledScreen, c.ratio);
    EXPECT_EQ(scaled, c.scaled);
    // Placed at the bottom right of the scaled area, a window stays on the device one, its
    // position and size each rounded to device pixels as a toolkit does.
    if (!scaled.IsEmpty()) {
      const TPoint at = BottomRightPlacement(scaled, {193, 89});
      // Maps a scaled position to the device far edge: the rounded offset from the scaled screen's
      // origin times the ratio, plus the device origin, plus the rounded scaled size times the
      // ratio.
      const auto device = [&](int scaledAt, int scaledOrigin, int deviceOrigin, int size) {
        return std::lround((scaledAt - scaledOrigin) * c.ratio) + deviceOrigin + std::lround(size * c.ratio);
      };
      const long right = device(at.X, c.scaledScreen.Left, c.deviceScreen.Left, 193);
      const long bottom = device(at.Y, c.scaledScreen.Top, c.deviceScreen.Top, 89);
      EXPECT_LE(right, c.deviceArea.Left + c.deviceArea.Width);
      EXPECT_LE(bottom, c.deviceArea.Top + c.deviceArea.Height);
      // The window may fall short of the device edge by at most two pixels; at 2.0 with the odd
      // panel, one ending at scaled 784 ends at device 1568, one short of 1569.
      EXPECT_GE(right, c.deviceArea.Left + c.deviceArea.Width - 2);
      EXPECT_GE(bottom, c.deviceArea.Top + c.deviceArea.Height - 2);
    }
  }
}

}  // namespace
}  // namespace zelvo::test
