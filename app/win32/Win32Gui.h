#pragma once
// <windows.h> and the common controls for the Win32 windows, with the handles they hand out
// released by their owners' destructors.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/design/PartDesign.h"
#include "app/settings/Color.h"
#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"

#include <commctrl.h>

namespace zelvo::win32 {

// Text for the wide entries; the program's texts are UTF-8.
using platform::Utf8;
using platform::Wide;
// The program breaks lines with a carriage return alone; boxes and balloons want CR LF.
std::wstring WideLines(std::string_view utf8);

// A colour value as GDI takes it: a system colour is looked up now.
COLORREF ColorRef(TColor color);

// The raised bevels of a panel, drawn inside `rect`, which shrinks by their width.
void DrawBevel(HDC dc, RECT& rect, UINT edge);

// A GDI object (font, brush, bitmap) deleted when it goes.
template <class H>
struct GdiDeleter {
  using pointer = H;
  void operator()(H h) const { ::DeleteObject(h); }
};
template <class H>
using UniqueGdi = std::unique_ptr<std::remove_pointer_t<H>, GdiDeleter<H>>;
using UniqueFont = UniqueGdi<HFONT>;
using UniqueBrush = UniqueGdi<HBRUSH>;
using UniqueBitmap = UniqueGdi<HBITMAP>;

struct IconDeleter {
  using pointer = HICON;
  void operator()(HICON h) const { ::DestroyIcon(h); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

struct MenuDeleter {
  using pointer = HMENU;
  void operator()(HMENU h) const { ::DestroyMenu(h); }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

struct WindowDeleter {
  using pointer = HWND;
  void operator()(HWND h) const { ::DestroyWindow(h); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

// A memory device context, and one of the screen's, released when they go.
class MemoryDc {
 public:
  MemoryDc() : dc_(::CreateCompatibleDC(nullptr)) {}
  ~MemoryDc() { ::DeleteDC(dc_); }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects a GDI object into a context for the scope.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
  ~Selected() { ::SelectObject(dc_, old_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// BeginPaint and EndPaint.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(::BeginPaint(window, &ps_)) {}
  ~PaintScope() { ::EndPaint(window_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

// A font of `pixels` character height; Greek character set where the windows ask for it.
// `quality` NONANTIALIASED_QUALITY where the text goes through a one-bit mask.
UniqueFont MakeFont(const wchar_t* face, int pixels, bool bold = false, BYTE charset = DEFAULT_CHARSET,
                    BYTE quality = DEFAULT_QUALITY);
UniqueFont MakeFont(const TFontDesign& font, BYTE quality = DEFAULT_QUALITY);

// A design place as Win32 takes it: right and bottom are the first pixels outside.
constexpr RECT ToRECT(const TRect& place) {
  return {place.Left, place.Top, place.Left + place.Width, place.Top + place.Height};
}

// The module's instance, for window classes.
HINSTANCE Instance();

// Registers a window class once per process; its windows reach their object through
// GWLP_USERDATA, set from the creation parameter.
ATOM RegisterClassOnce(const wchar_t* name, WNDPROC proc, HBRUSH background = nullptr, UINT style = 0);

// The object behind a window of ours, kept in GWLP_USERDATA since WM_NCCREATE.
template <class T>
T* ObjectOf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    return object;
  }
  return reinterpret_cast<T*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace zelvo::win32
