#pragma once
// The settings dialog as designed: its size, title, font and parts, read by the Qt and the Win32
// dialogs alike.

#include <array>
#include <string_view>

#include "app/design/PartDesign.h"
#include "app/settings/Color.h"
#include "app/toolkit/SettingsDialogPartList.h"

namespace zelvo::settings_dialog {

inline constexpr TSize kClientSize{225, 469};
inline constexpr const char* kTitle = "Zelvo - Settings";
inline constexpr TFontDesign kFont{"MS Sans Serif", 11};
inline constexpr TColor kColor = clBtnFace;  // the dialog and its panels
inline constexpr int kStartInterval = 100;   // the interval field's value until the settings are shown

// Every placed row of SettingsDialogPartList.h, the decoration's too; the parts that take the
// keyboard come in its order.
#define ZELVO_DESIGN_ROW(Interface, Name, Parent, ...) PlacedPart(#Name, #Parent, __VA_ARGS__),
#define ZELVO_DECOR_ROW(Name, Parent, ...) PlacedPart(#Name, #Parent, __VA_ARGS__),
inline constexpr auto kParts =
    std::to_array<TPartDesign>({ZELVO_SETTINGS_DIALOG_PARTS(ZELVO_SKIP, ZELVO_DESIGN_ROW, ZELVO_DECOR_ROW)});
#undef ZELVO_DECOR_ROW
#undef ZELVO_DESIGN_ROW
static_assert(AllNamesDistinct(kParts));

consteval TPartDesign Part(std::string_view name) { return FindRow(kParts, name); }

static_assert(AllPartsFit(kParts, kClientSize));

}  // namespace zelvo::settings_dialog
