#pragma once
// A child window that paints itself: the base of the main window's panel, gauges and texts.

#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

class TWin32Part {
 public:
  TWin32Part(const TWin32Part&) = delete;
  TWin32Part& operator=(const TWin32Part&) = delete;
  virtual ~TWin32Part() = default;

  HWND Handle() const { return window_.get(); }
  // Paints again soon.
  void Invalidate() const { ::InvalidateRect(Handle(), nullptr, FALSE); }

 protected:
  // A child of `parent` at `place` (parent's client coordinates).
  TWin32Part(HWND parent, const RECT& place, DWORD exStyle = 0);

  // Stores a shown value and paints again only when it changed.
  template <class T>
  void Show(T& shown, const T& value) {
    if (shown == value) return;
    shown = value;
    Invalidate();
  }

  virtual void Paint(HDC dc, const RECT& client) = 0;
  // Messages the part does not paint; the default handling unless a part answers them.
  virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  UniqueWindow window_;
};

}  // namespace zelvo::win32
