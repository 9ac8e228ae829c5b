/*
 * Keeps the fonts made at the current DPI and each part's design place; ScaleTo remakes the fonts,
 * then gives every part its font and moves it.
 */
#include "app/win32/Win32DpiLayout.h"

#include <utility>

namespace zelvo::win32 {

TDpiLayout::TDpiLayout(std::vector<TFontDesign> fonts, unsigned dpi)
    : designs_(std::move(fonts)), dpi_(dpi), fonts_(MakeFonts()) {}

std::vector<UniqueFont> TDpiLayout::MakeFonts() const {
  std::vector<UniqueFont> fonts;
  for (const TFontDesign& font : designs_) fonts.push_back(MakeFont(Scaled(font, dpi_)));
  return fonts;
}

void TDpiLayout::Add(HWND part, const TRect& design, int font) { parts_.push_back({part, design, font}); }

void TDpiLayout::ScaleTo(unsigned dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  // The old fonts live on in old until the function returns, because parts still use them until
  // the loop hands each one its new font.
  std::vector<UniqueFont> old = std::exchange(fonts_, MakeFonts());
  // The font first: a field sets its margins from its font, and its buttons after its size.
  for (const TPlaced& placed : parts_) {
    if (placed.Font != kNoFont)
      ::SendMessageW(placed.Part, WM_SETFONT, reinterpret_cast<WPARAM>(Font(placed.Font)), TRUE);
    const RECT r = Place(placed.Design);
    ::SetWindowPos(placed.Part, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace zelvo::win32
