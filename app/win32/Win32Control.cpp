/*
 * Creates a visible child control whose menu-handle slot carries its id, so the parent can route
 * WM_COMMAND by id. The window is destroyed with the object, and the font is sent without a
 * redraw.
 */
#include "app/win32/Win32Control.h"

namespace zelvo::win32 {

TWin32Control::TWin32Control(const wchar_t* className, const std::string& caption, DWORD style, HWND parent,
                             const RECT& place, int id, HFONT font)
    : id_(id),
      window_(::CreateWindowExW(0, className, Wide(caption).c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                                place.top, place.right - place.left, place.bottom - place.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr)) {
  ::SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace zelvo::win32
