#pragma once
// A system control (button, check box, edit field) on a window of ours; the window hands each
// control the notifications that carry its id.

#include <string>

#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

class TWin32Control {
 public:
  TWin32Control(const TWin32Control&) = delete;
  TWin32Control& operator=(const TWin32Control&) = delete;
  virtual ~TWin32Control() = default;

  HWND Handle() const { return window_.get(); }
  int Id() const { return id_; }
  // A WM_COMMAND notification from the control.
  virtual void Command(WORD code) = 0;

 protected:
  TWin32Control(const wchar_t* className, const std::string& caption, DWORD style, HWND parent, const RECT& place,
                int id, HFONT font);

 private:
  int id_;
  UniqueWindow window_;
};

}  // namespace zelvo::win32
