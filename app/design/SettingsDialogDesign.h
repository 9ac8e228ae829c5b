#pragma once
// The settings dialog as designed: its size, title, font and parts, read by the Qt and the Win32
// dialogs alike.

#include <array>
#include <string_view>

#include "app/design/PartDesign.h"
#include "app/settings/Color.h"

namespace zelvo::settings_dialog {

inline constexpr TSize kClientSize{225, 469};
inline constexpr const char* kTitle = "Zelvo - Settings";
inline constexpr TFontDesign kFont{"MS Sans Serif", 11};
inline constexpr TColor kColor = clBtnFace;  // the dialog and its panels
inline constexpr int kStartInterval = 100;   // the interval field's value until the settings are shown

// The parts that take the keyboard come in its order. A check box's or radio button's Checked is its
// start state.
inline constexpr auto kParts = std::to_array<TPartDesign>({
    {"Panel1", "", "", {0, 0, 225, 433}},
    {"SpinEdit1", "Panel1", "", {80, 8, 73, 22}},
    {"Button1", "Panel1", "Text color - Main window", {8, 116, 209, 25}},
    {"Button2", "Panel1", "Background color - Main window", {8, 148, 209, 25}},
    {"Button3", "Panel1", "Text color - Labers", {8, 180, 209, 25}},
    {"Button5", "Panel1", "Background color - Gauges", {8, 212, 209, 25}},
    {"Button6", "Panel1", "Progress color - Gauges", {8, 244, 209, 25}},
    {"CheckBox2", "Panel1", "Show bevels", {8, 40, 209, 17}, true},
    {"CheckBox3", "Panel1", "Show gauge borders", {8, 64, 209, 17}, true},
    {"RadioButton1", "Panel1", "On icon click - Show balloon hint", {8, 318, 209, 17}, true},
    {"RadioButton2", "Panel1", "On icon click - Show/Hide window", {8, 336, 209, 17}},
    {"Button8", "Panel1", "Text color - System tray Icon", {8, 278, 209, 25}},
    {"Panel2", "Panel1", "", {7, 366, 209, 57}},
    {"Label3",
     "Panel2",
     "Hint: Click the outer border of the window and drag it into your favorite position!",
     {8, 8, 193, 41}},
    {"CheckBox1", "Panel1", "Stay on top", {8, 88, 209, 17}},
    {"Label1", "Panel1", "Refresh every ", {8, 12, 72, 14}},
    {"Label2", "Panel1", "miliseconds", {160, 12, 64, 14}},
    {"Button7", "", "Save", {32, 440, 75, 25}},
    {"Button4", "", "Abort", {112, 440, 75, 25}},
});
static_assert(kParts.size() == 19);

consteval TPartDesign Part(std::string_view name) { return FindRow(kParts, name); }

static_assert(AllPartsFit(kParts, kClientSize));

}  // namespace zelvo::settings_dialog
