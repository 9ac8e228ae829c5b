#pragma once
// A colour as the files store it: a signed 32-bit value. 0 to 16777215 is RGB laid out as
// 0x00BBGGRR; bit 31 set names a system colour whose index is in the low byte.

#include <cstdint>

namespace zelvo::settings {

struct Color {
  int32_t Value = 0;

  constexpr bool IsSystemColor() const { return Value < 0; }
  constexpr uint8_t SystemColorIndex() const { return static_cast<uint8_t>(Value & 0xFF); }
  constexpr uint8_t Red() const { return static_cast<uint8_t>(Value & 0xFF); }
  constexpr uint8_t Green() const { return static_cast<uint8_t>((Value >> 8) & 0xFF); }
  constexpr uint8_t Blue() const { return static_cast<uint8_t>((Value >> 16) & 0xFF); }

  static constexpr Color System(uint8_t index) { return Color{static_cast<int32_t>(0x80000000u | index)}; }
  static constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return Color{static_cast<int32_t>(red | (green << 8) | (blue << 16))};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color kWindowTextColor = Color::System(8);   // -2147483640
constexpr Color kButtonFaceColor = Color::System(15);  // -2147483633
constexpr Color kWhite = Color::Rgb(255, 255, 255);    // 16777215
constexpr Color kBlack = Color::Rgb(0, 0, 0);

}  // namespace zelvo::settings
