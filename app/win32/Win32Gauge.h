#pragma once
// A horizontal bar from 0 to 100 with its percentage written over it.

#include "app/toolkit/IGauge.h"
#include "app/win32/Win32Part.h"

namespace zelvo::win32 {

class TWin32Gauge final : public TWin32Part, public IGauge {
 public:
  TWin32Gauge(HWND parent, const RECT& place, HFONT font);

  int Progress() const override { return progress_; }
  void SetProgress(int value) override;
  TGaugeBorder BorderStyle() const override { return border_; }
  void SetBorderStyle(TGaugeBorder border) override;
  TColor BackColor() const override { return back_; }
  void SetBackColor(TColor color) override;
  TColor ForeColor() const override { return fore_; }
  void SetForeColor(TColor color) override;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  // WM_SETFONT: the font of another density.
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HFONT font_;
  int progress_ = 0;
  TGaugeBorder border_ = TGaugeBorder::Single;
  TColor back_ = clWhite;
  TColor fore_ = clBlack;
};

}  // namespace zelvo::win32
