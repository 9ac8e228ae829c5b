/*
 * Keeps each colour given to a widget as a dynamic property beside the palette role it sets, so
 * ColorOf and FontColorOf hand back the value exactly as it was given. Only a widget that was
 * never given a colour falls back to its palette colour, converted back by ValueFromColor.
 */
#include "app/qt/widgets/WidgetColors.h"

#include <QVariant>
#include <QWidget>

namespace zelvo {
namespace {

constexpr const char* kColorProperty = "zelvoColor";
constexpr const char* kFontColorProperty = "zelvoFontColor";

// Works on a copy of the palette and sets it back, so every other role of the widget stays as it
// was.
void SetRole(QWidget& widget, QPalette::ColorRole role, TColor color) {
  QPalette palette = widget.palette();
  palette.setColor(role, ColorFromValue(color));
  widget.setPalette(palette);
}

TColor Stored(const QWidget& widget, const char* name, QPalette::ColorRole role) {
  const QVariant v = widget.property(name);
  // The property is set only by SetColor or SetFontColor, so a system colour comes back as its own
  // negative value.
  if (v.isValid()) return static_cast<TColor>(v.toInt());
  return ValueFromColor(widget.palette().color(role));
}

}  // namespace

void SetColor(QWidget& widget, TColor color) {
  widget.setProperty(kColorProperty, QVariant(static_cast<int>(color)));
  // Without auto-fill the widget does not paint the Window role behind itself, and the colour
  // would not show.
  widget.setAutoFillBackground(true);
  SetRole(widget, QPalette::Window, color);
}

TColor ColorOf(const QWidget& widget) { return Stored(widget, kColorProperty, QPalette::Window); }

void SetFontColor(QWidget& widget, TColor color) {
  widget.setProperty(kFontColorProperty, QVariant(static_cast<int>(color)));
  SetRole(widget, QPalette::WindowText, color);
}

TColor FontColorOf(const QWidget& widget) { return Stored(widget, kFontColorProperty, QPalette::WindowText); }

}  // namespace zelvo
