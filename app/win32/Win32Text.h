#pragma once
// A text on the main window: the labels ("Core 1", left-aligned on the window's colour) and the
// static texts (centred, with a colour of their own and an optional border). A carriage return
// breaks the line.

#include <string>

#include "app/toolkit/IStaticText.h"
#include "app/win32/Win32Panel.h"
#include "app/win32/Win32Part.h"

namespace zelvo::win32 {

class TWin32Text final : public TWin32Part, public IStaticText {
 public:
  // A static text: centred lines on a colour of its own.
  TWin32Text(HWND parent, const RECT& place, HFONT font, const std::string& caption);
  // A label: left-aligned on the colour of the panel it stands on.
  TWin32Text(const TWin32Panel& panel, const RECT& place, HFONT font, const std::string& caption);

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  TColor FontColor() const override { return fontColor_; }
  void SetFontColor(TColor color) override;
  TColor Color() const override { return color_; }
  void SetColor(TColor color) override;
  TStaticBorder BorderStyle() const override { return border_; }
  void SetBorderStyle(TStaticBorder border) override;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // WM_SETFONT: the font of another density.
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HFONT font_;
  const IPanel* panel_ = nullptr;
  std::string caption_;
  TStaticBorder border_ = TStaticBorder::None;
  TColor color_ = clBtnFace;
  TColor fontColor_ = clWindowText;
};

}  // namespace zelvo::win32
