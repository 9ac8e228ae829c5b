#include "app/win32/Win32Panel.h"

namespace zelvo::win32 {

TWin32Panel::TWin32Panel(HWND parent, const RECT& place, UINT edges, TColor color)
    : TWin32Part(parent, place, WS_EX_CONTROLPARENT), edges_(edges), color_(color) {}

void TWin32Panel::SetColor(TColor color) {
  color_ = color;
  // The labels on the panel stand on its colour.
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TWin32Panel::Paint(HDC dc, const RECT& client) {
  UniqueBrush brush(::CreateSolidBrush(ColorRef(color_)));
  ::FillRect(dc, &client, brush.get());
  RECT edge = client;
  DrawBevel(dc, edge, edges_);
}

LRESULT TWin32Panel::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The controls on the panel speak to the window that owns it.
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      return ::SendMessageW(::GetParent(Handle()), message, wParam, lParam);
    default:
      return TWin32Part::Message(message, wParam, lParam);
  }
}

}  // namespace zelvo::win32
