#pragma once
// Colour values as the settings file stores them: a signed 32-bit number holding either an RGB
// colour laid out as 0x00BBGGRR or, with bit 31 set, the index of a system colour in its low byte.

#include <QColor>
#include <QPalette>

#include "app/settings/Color.h"

namespace zelvo {

// The colour a value stands for; system colours come from the given (desktop) palette. An index
// the table does not know reads as black.
QColor ColorFromValue(TColor value, const QPalette& palette);
// Same, against the application's current palette.
QColor ColorFromValue(TColor value);
// The RGB value of a concrete colour (alpha is dropped).
TColor ValueFromColor(const QColor& color);

}  // namespace zelvo
