#pragma once
// The main window as designed: its size, captions, places, fonts, start colours and the tray
// menu, read by the Qt and the Win32 windows alike.

#include <array>
#include <cstdint>
#include <string_view>

#include "app/design/PartDesign.h"
#include "app/settings/Color.h"

namespace zelvo::main_window {

inline constexpr TSize kClientSize{193, 89};
// The window's title and the tray icon's hint.
inline constexpr const char* kTitle = "Zelvo";
inline constexpr const char* kHint = "Click the outer border of the window and drag it into your favorite position!";
inline constexpr std::uint32_t kRefreshInterval = 500;  // ms, until settings say otherwise
// The tray icon's text until the first reading.
inline constexpr const char* kTrayText = "?";

inline constexpr TFontDesign kWindowFont{"MS Sans Serif", 11};
inline constexpr TFontDesign kLabelFont{"Arial", 11, true, kGreekCharset};
inline constexpr TFontDesign kTextFont{"Arial", 9, false, kGreekCharset};
inline constexpr TFontDesign kTrayFont{"Arial", 11, false, kGreekCharset};

inline constexpr TColor kWindowColor = clBtnFace;  // the window, its panel and its texts
inline constexpr TColor kTextFontColor = clWindowText;
inline constexpr TColor kGaugeBackColor = clWhite;
inline constexpr TColor kGaugeForeColor = clBlack;
inline constexpr TColor kTrayFontColor = clWhite;

// In the order they are made; Panel1 holds the rest.
inline constexpr auto kParts = std::to_array<TPartDesign>({
    {"Panel1", "", "", {2, 1, 190, 87}},
    {"Gauge1", "Panel1", "", {48, 26, 135, 13}},
    {"Label1", "Panel1", "Core 1", {8, 26, 36, 14}},
    {"Label2", "Panel1", "Core 2", {8, 39, 36, 14}},
    {"Gauge2", "Panel1", "", {48, 40, 135, 13}},
    {"StaticText2", "Panel1", "?", {6, 57, 177, 25}},
    {"StaticText1", "Panel1", "?", {5, 5, 180, 17}},
});
static_assert(kParts.size() == 7);

consteval TPartDesign Part(std::string_view name) { return FindRow(kParts, name); }

static_assert(AllPartsFit(kParts, kClientSize));

struct TMenuItemDesign {
  std::string_view Name;
  const char* Caption;
  bool SeparatorBefore = false;
  bool Checkable = false;
};

// The tray icon's menu, top to bottom.
inline constexpr auto kMenuItems = std::to_array<TMenuItemDesign>({
    {"Restorewindow1", "Restore window"},
    {"Settings1", "Settings"},
    {"About1", "About"},
    {"Stayontopofotherwindows1", "Stay on top of other windows", true, true},
    {"Exit1", "Exit"},
});
static_assert(kMenuItems.size() == 5);

consteval TMenuItemDesign MenuItem(std::string_view name) { return FindRow(kMenuItems, name); }

}  // namespace zelvo::main_window
