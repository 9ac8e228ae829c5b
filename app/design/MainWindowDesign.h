#pragma once
// The main window as designed: its size, captions, places, fonts, start colours and the tray
// menu, read by the Qt and the Win32 windows alike.

#include <array>
#include <cstdint>
#include <string_view>

#include "app/design/PartDesign.h"
#include "app/settings/Color.h"
#include "app/toolkit/MainWindowPartList.h"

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

// The placed rows of MainWindowPartList.h, in the order they are made.
#define ZELVO_DESIGN_ROW(Interface, Name, Parent, ...) PlacedPart(#Name, #Parent, __VA_ARGS__),
inline constexpr auto kParts =
    std::to_array<TPartDesign>({ZELVO_MAIN_WINDOW_PARTS(ZELVO_SKIP, ZELVO_DESIGN_ROW, ZELVO_SKIP)});
#undef ZELVO_DESIGN_ROW
static_assert(AllNamesDistinct(kParts));

consteval TPartDesign Part(std::string_view name) { return FindRow(kParts, name); }

static_assert(AllPartsFit(kParts, kClientSize));

struct TMenuItemDesign {
  std::string_view Name;
  const char* Caption;
  bool SeparatorBefore = false;
  bool Checkable = false;
};

// The tray icon's menu, top to bottom: the item rows of MainWindowPartList.h.
#define ZELVO_MENU_ITEM_ROW(Interface, Name, ...) TMenuItemDesign{#Name, __VA_ARGS__},
inline constexpr auto kMenuItems =
    std::to_array<TMenuItemDesign>({ZELVO_MAIN_WINDOW_PARTS(ZELVO_SKIP, ZELVO_SKIP, ZELVO_MENU_ITEM_ROW)});
#undef ZELVO_MENU_ITEM_ROW
static_assert(AllNamesDistinct(kMenuItems));

consteval TMenuItemDesign MenuItem(std::string_view name) { return FindRow(kMenuItems, name); }

}  // namespace zelvo::main_window
