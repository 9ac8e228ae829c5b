/*
 * Draws a label or a static text into its part's client area, painting the background, an optional
 * sunken bevel or one-pixel frame, and then the caption in the part's font and colour. Each setter
 * hands its field and the new value to Show. The panel pointer chooses the kind of text: with a
 * panel set, the background follows the panel's colour and the caption is left-aligned on one
 * line; without one, the text is centred and wraps at word breaks.
 */
#include "app/win32/Win32Text.h"

namespace zelvo::win32 {

TWin32Text::TWin32Text(HWND parent, const RECT& place, HFONT font, const std::string& caption)
    : TWin32Part(parent, place), font_(font), caption_(caption) {}

// Only the panel's address is kept, so every paint reads its current colour, and the panel must
// outlive this text.
TWin32Text::TWin32Text(const TWin32Panel& panel, const RECT& place, HFONT font, const std::string& caption)
    : TWin32Part(panel.Handle(), place), font_(font), panel_(&panel), caption_(caption) {}

void TWin32Text::SetCaption(const std::string& caption) { Show(caption_, caption); }

void TWin32Text::SetBorderStyle(TStaticBorder border) { Show(border_, border); }

void TWin32Text::SetColor(TColor color) { Show(color_, color); }

void TWin32Text::SetFontColor(TColor color) { Show(fontColor_, color); }

void TWin32Text::Paint(HDC dc, const RECT& client) {
  // A label ignores its own color_ here; only a static text paints with it.
  UniqueBrush brush(::CreateSolidBrush(ColorRef(panel_ ? panel_->Color() : color_)));
  ::FillRect(dc, &client, brush.get());
  RECT box = client;
  if (border_ == TStaticBorder::Sunken) DrawBevel(dc, box, BDR_SUNKENOUTER);
  if (border_ == TStaticBorder::Single) {
    UniqueBrush frame(::CreateSolidBrush(ColorRef(clWindowText)));
    ::FrameRect(dc, &box, frame.get());
    ::InflateRect(&box, -1, -1);
  }
  Selected selected(dc, font_);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ColorRef(fontColor_));
  const std::wstring text = Wide(caption_);
  // DrawText breaks lines at a lone carriage return as at a line feed. A label is cut at its
  // right edge, never wrapped: a wider substitute font must not push "1" off "Core 1".
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              panel_ ? DT_LEFT | DT_NOPREFIX : DT_CENTER | DT_NOPREFIX | DT_WORDBREAK);
}

LRESULT TWin32Text::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_SETFONT) return TWin32Part::Message(message, wParam, lParam);
  font_ = reinterpret_cast<HFONT>(wParam);
  // The low word of lParam is WM_SETFONT's redraw flag, so a new font repaints only when the
  // sender asks for it.
  if (LOWORD(lParam)) Invalidate();
  return 0;
}

}  // namespace zelvo::win32
