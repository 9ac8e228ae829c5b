/*
 * Paints a 0–100 bar: a black frame for Single, the filled share in the fore colour, the rest in
 * the back colour and the percentage over both. Setters pass their field and new value to Show;
 * WM_SETFONT swaps the font.
 */
#include "app/win32/Win32Gauge.h"

#include <algorithm>
#include <string>

namespace zelvo::win32 {

TWin32Gauge::TWin32Gauge(HWND parent, const RECT& place, HFONT font) : TWin32Part(parent, place), font_(font) {}

// Out-of-range values are held at 0 or 100 before Show.
void TWin32Gauge::SetProgress(int value) { Show(progress_, std::clamp(value, MinValue, MaxValue)); }

void TWin32Gauge::SetBorderStyle(TGaugeBorder border) { Show(border_, border); }

void TWin32Gauge::SetBackColor(TColor color) { Show(back_, color); }

void TWin32Gauge::SetForeColor(TColor color) { Show(fore_, color); }

void TWin32Gauge::Paint(HDC dc, const RECT& client) {
  RECT inner = client;
  if (border_ == TGaugeBorder::Single) {
    UniqueBrush black(::CreateSolidBrush(ColorRef(clBlack)));
    ::FrameRect(dc, &inner, black.get());
    ::InflateRect(&inner, -1, -1);
  }
  const COLORREF back = ColorRef(back_);
  const COLORREF fore = ColorRef(fore_);
  // The integer share of the inner width, rounded down: at 57% of a 98-pixel inner width, 98 * 57
  // / 100 = 55 pixels are filled.
  const int filled = (inner.right - inner.left) * (progress_ - MinValue) / (MaxValue - MinValue);
  RECT done = inner;
  done.right = inner.left + filled;
  RECT rest = inner;
  rest.left = done.right;
  UniqueBrush backBrush(::CreateSolidBrush(back));
  UniqueBrush foreBrush(::CreateSolidBrush(fore));
  ::FillRect(dc, &rest, backBrush.get());
  ::FillRect(dc, &done, foreBrush.get());
  // The text takes the opposite colour over each part, so it reads on both.
  const std::wstring text = std::to_wstring(progress_) + L"%";
  // The font stays selected until the function returns, so it covers both text draws.
  Selected selected(dc, font_);
  ::SetBkMode(dc, TRANSPARENT);
  const auto drawClipped = [&](const RECT& clip, COLORREF color) {
    // SaveDC and RestoreDC undo the clip and text colour between the two draws.
    const int saved = ::SaveDC(dc);
    ::IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    ::SetTextColor(dc, color);
    RECT box = inner;
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::RestoreDC(dc, saved);
  };
  // Both draws centre on the whole inner box, so the two clipped halves join into one text.
  drawClipped(rest, fore);
  drawClipped(done, back);
}

LRESULT TWin32Gauge::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SETFONT) return TWin32Part::Message(message, wParam, lParam);
  font_ = reinterpret_cast<HFONT>(wParam);
  // The low word of lParam is WM_SETFONT's redraw flag; TDpiLayout::ScaleTo passes TRUE.
  if (LOWORD(lParam)) Invalidate();
  return 0;
}

}  // namespace zelvo::win32
