#pragma once
// The program's one colour type, as the files store it and the windows take it: a signed 32-bit
// value. 0 to 16777215 is RGB laid out as 0x00BBGGRR; bit 31 set names a system colour whose
// index is in the low byte (so system colours are negative numbers in the files).

#include <cstdint>

namespace zelvo {

using TColor = std::int32_t;

inline constexpr TColor kSystemColorFlag = static_cast<TColor>(0x80000000u);
constexpr TColor SystemColor(std::uint8_t index) { return kSystemColorFlag | index; }
constexpr bool IsSystemColor(TColor c) { return (c & kSystemColorFlag) != 0; }
constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

inline constexpr TColor clBlack = Rgb(0, 0, 0);
inline constexpr TColor clWhite = Rgb(255, 255, 255);   // 16777215
inline constexpr TColor clWindowText = SystemColor(8);  // -2147483640
inline constexpr TColor clBtnFace = SystemColor(15);    // -2147483633

}  // namespace zelvo
