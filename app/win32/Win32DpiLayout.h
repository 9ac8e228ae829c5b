#pragma once
// The places and fonts of a window's parts in its monitor's pixels, made again when the window
// moves to a monitor of another density.

#include <cstddef>
#include <vector>

#include "app/design/PartDesign.h"
#include "app/toolkit/Geometry.h"
#include "app/win32/Win32Dpi.h"
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

class TDpiLayout {
 public:
  static constexpr int kNoFont = -1;

  // The design's `fonts`, made at `dpi`.
  TDpiLayout(std::vector<TFontDesign> fonts, unsigned dpi);

  unsigned Dpi() const { return dpi_; }
  HFONT Font(int index) const { return fonts_[static_cast<std::size_t>(index)].get(); }
  // A design place in the pixels of the current density.
  RECT Place(const TRect& design) const { return ToRECT(Scaled(design, dpi_)); }
  // `part` is moved to `design` and given font `font` at every change of density.
  void Add(HWND part, const TRect& design, int font = kNoFont);
  // Every part given its font at `dpi`, then moved; the old fonts go once no part uses them.
  void ScaleTo(unsigned dpi);

 private:
  struct TPlaced {
    HWND Part;
    TRect Design;
    int Font;
  };
  std::vector<UniqueFont> MakeFonts() const;

  std::vector<TFontDesign> designs_;
  unsigned dpi_;
  std::vector<UniqueFont> fonts_;
  std::vector<TPlaced> parts_;
};

}  // namespace zelvo::win32
