#pragma once
// One row of a window's design: a part's name, its caption and its place in its parent, and the
// fonts the windows are drawn with. Both toolkits build their windows from these rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/toolkit/Geometry.h"

namespace zelvo {

// Windows character-set numbers.
inline constexpr std::uint8_t kDefaultCharset = 1;
inline constexpr std::uint8_t kGreekCharset = 161;

struct TFontDesign {
  const char* Family;
  int Pixels;  // character height
  bool Bold = false;
  // The Windows character set the Win32 parts ask for.
  std::uint8_t Charset = kDefaultCharset;
};

struct TPartDesign {
  std::string_view Name;
  std::string_view Parent;  // the part it stands on; empty for the window
  const char* Caption;
  // A part that sizes itself to its caption takes only the top left corner.
  TRect Place;
  bool Checked = false;
};

// The row of a part a window's list places: its name and parent as the list spells them.
constexpr TPartDesign PlacedPart(std::string_view name, std::string_view parent, const char* caption, int left, int top,
                                 int width, int height, bool checked = false) {
  return {name, parent, caption, {left, top, width, height}, checked};
}

// True when no two rows have the same name: the first of them would hide the other.
template <class Row, std::size_t N>
constexpr bool AllNamesDistinct(const std::array<Row, N>& rows) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (rows[i].Name == rows[j].Name) return false;
  return true;
}

// The row named `name`; where it is asked for at build time, a name with no row stops the build.
template <class Row, std::size_t N>
constexpr Row FindRow(const std::array<Row, N>& rows, std::string_view name) {
  for (const Row& row : rows)
    if (row.Name == name) return row;
  throw std::logic_error("no row of that name in the design");
}

// True when every part lies wholly inside its parent, the window's client area or a part of the
// same table: a part that does not is cut off.
template <std::size_t N>
constexpr bool AllPartsFit(const std::array<TPartDesign, N>& parts, TSize clientSize) {
  for (const TPartDesign& part : parts) {
    const TSize parent = part.Parent.empty() ? clientSize : FindRow(parts, part.Parent).Place.Size();
    if (!TRect{0, 0, parent.Width, parent.Height}.Contains(part.Place)) return false;
  }
  return true;
}

}  // namespace zelvo
