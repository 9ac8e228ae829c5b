#include "app/qt/widgets/ColorValue.h"

#include <QGuiApplication>
#include <array>

namespace zelvo {
namespace {

struct SystemColorRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup I = QPalette::Inactive;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// Indexed by the system colour's index; the desktop palette role nearest to its meaning.
constexpr auto kSystemColorRoles = std::to_array<SystemColorRole>({
    {A, QPalette::Mid},              //  0 scroll bar
    {A, QPalette::Dark},             //  1 desktop background
    {A, QPalette::Highlight},        //  2 active caption
    {I, QPalette::Highlight},        //  3 inactive caption
    {A, QPalette::Base},             //  4 menu
    {A, QPalette::Base},             //  5 window
    {A, QPalette::Shadow},           //  6 window frame
    {A, QPalette::WindowText},       //  7 menu text
    {A, QPalette::WindowText},       //  8 window text
    {A, QPalette::HighlightedText},  //  9 caption text
    {A, QPalette::Window},           // 10 active border
    {I, QPalette::Window},           // 11 inactive border
    {A, QPalette::Mid},              // 12 application workspace
    {A, QPalette::Highlight},        // 13 highlight
    {A, QPalette::HighlightedText},  // 14 highlighted text
    {A, QPalette::Button},           // 15 button face
    {A, QPalette::Dark},             // 16 button shadow
    {D, QPalette::Text},             // 17 grey text
    {A, QPalette::ButtonText},       // 18 button text
    {I, QPalette::HighlightedText},  // 19 inactive caption text
    {A, QPalette::Light},            // 20 button highlight
    {A, QPalette::Shadow},           // 21 3D dark shadow
    {A, QPalette::Midlight},         // 22 3D light
    {A, QPalette::ToolTipText},      // 23 info text
    {A, QPalette::ToolTipBase},      // 24 info background
    {A, QPalette::Window},           // 25 (unused index)
    {A, QPalette::Link},             // 26 hot-tracked item
    {A, QPalette::Highlight},        // 27 active caption gradient
    {I, QPalette::Highlight},        // 28 inactive caption gradient
    {A, QPalette::Highlight},        // 29 menu highlight
    {A, QPalette::Window},           // 30 menu bar
});
static_assert(kSystemColorRoles.size() == 31, "kSystemColorRoles has a row too many or too few");

}  // namespace

QColor ColorFromValue(TColor value, const QPalette& palette) {
  const auto bits = static_cast<std::uint32_t>(value);
  if (IsSystemColor(value)) {
    const std::uint32_t index = bits & 0xFF;
    if (index >= kSystemColorRoles.size()) return QColor(0, 0, 0);
    const SystemColorRole& r = kSystemColorRoles[index];
    return palette.color(r.group, r.role);
  }
  return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

QColor ColorFromValue(TColor value) { return ColorFromValue(value, QGuiApplication::palette()); }

TColor ValueFromColor(const QColor& color) {
  return static_cast<TColor>(static_cast<std::uint32_t>(color.red()) |
                             (static_cast<std::uint32_t>(color.green()) << 8) |
                             (static_cast<std::uint32_t>(color.blue()) << 16));
}

}  // namespace zelvo
