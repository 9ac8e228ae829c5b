#pragma once
// A panel with bevels that holds other parts and passes their notifications up to its window.

#include "app/toolkit/IPanel.h"
#include "app/win32/Win32Part.h"

namespace zelvo::win32 {

class TWin32Panel final : public TWin32Part, public IPanel {
 public:
  // `edges` as DrawEdge takes them: BDR_RAISEDOUTER, or with BDR_RAISEDINNER and so on.
  TWin32Panel(HWND parent, const RECT& place, UINT edges, TColor color);

  TColor Color() const override { return color_; }
  void SetColor(TColor color) override;

 protected:
  void Paint(HDC dc, const RECT& client) override;
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  UINT edges_;
  TColor color_;
};

}  // namespace zelvo::win32
