#pragma once
// Colour values as the settings file stores them: a signed 32-bit number holding either an RGB
// colour laid out as 0x00BBGGRR or, with bit 31 set, the index of a system colour in its low byte.

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace zelvo {

using TColor = std::int32_t;

inline constexpr TColor kSystemColorFlag = static_cast<TColor>(0x80000000u);
constexpr TColor SystemColor(std::uint8_t index) { return kSystemColorFlag | index; }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = SystemColor(8);  // -2147483640
inline constexpr TColor clBtnFace = SystemColor(15);    // -2147483633

constexpr bool IsSystemColor(TColor c) { return (c & kSystemColorFlag) != 0; }

// The colour a value stands for; system colours come from the given (desktop) palette. An index
// the table does not know reads as black.
QColor ColorFromValue(TColor value, const QPalette& palette);
// Same, against the application's current palette.
QColor ColorFromValue(TColor value);
// The RGB value of a concrete colour (alpha is dropped).
TColor ValueFromColor(const QColor& color);

}  // namespace zelvo
