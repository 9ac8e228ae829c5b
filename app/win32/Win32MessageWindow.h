#pragma once
// A hidden window that runs a handler for the messages sent to it: the timer's ticks and the
// error box's posting land here, where no modal window disables them.

#include <functional>

#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

class TWin32MessageWindow {
 public:
  using Handler = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

  explicit TWin32MessageWindow(Handler handler);
  HWND Handle() const { return window_.get(); }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Handler handler_;
  UniqueWindow window_;
};

}  // namespace zelvo::win32
