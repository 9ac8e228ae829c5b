// Where the Win32 main window may go: above a taskbar along the bottom, and nowhere in particular
// (the system's work area then) for a taskbar at a side or the top.

#include <gtest/gtest.h>

#include <array>

#include "app/win32/Win32WorkArea.h"

namespace zelvo::win32 {
namespace {

struct AboveTaskbarCase {
  const char* name;
  TRect taskbar;
  TRect expected;  // empty: not a bottom taskbar
};

constexpr TRect kScreen{0, 0, 1024, 768};

constexpr auto kCases = std::to_array<AboveTaskbarCase>({
    {"bottom, 30 high", {0, 738, 1024, 30}, {0, 0, 1024, 738}},
    {"bottom, wider than the screen by its border", {-2, 736, 1028, 34}, {0, 0, 1024, 734}},
    {"bottom, auto-hidden (2 pixels showing)", {0, 766, 1024, 30}, {0, 0, 1024, 738}},
    {"left side: its height is the screen's", {0, 0, 60, 768}, {}},
    {"right side", {964, 0, 60, 768}, {}},
    {"top", {0, 0, 1024, 30}, {}},
    {"not as wide as the screen", {0, 738, 500, 30}, {}},
});
static_assert(kCases.size() == 7, "kCases has a row too many or too few");

TEST(Win32WorkArea, AboveOnlyABottomTaskbar) {
  for (const AboveTaskbarCase& c : kCases) EXPECT_EQ(AboveTaskbar(kScreen, c.taskbar), c.expected) << c.name;
}

}  // namespace
}  // namespace zelvo::win32
