#pragma once
// Colour values given to plain Qt widgets (forms, panels, labels), kept with the widget so they can
// be read back exactly as given: a system colour stays a system colour.

#include "app/qt/widgets/ColorValue.h"

class QWidget;

namespace zelvo {

// Background of the widget (it paints its own background from now on).
void SetColor(QWidget& widget, TColor color);
TColor ColorOf(const QWidget& widget);

// Colour of the widget's text.
void SetFontColor(QWidget& widget, TColor color);
TColor FontColorOf(const QWidget& widget);

}  // namespace zelvo
