#pragma once
// What both top-level windows (the main window and the settings dialog) do alike: move, colour,
// stay on top, show and hide, close, and keep the handlers of the window's own events.

#include <functional>
#include <string>

#include "app/toolkit/IWindow.h"
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

// Sent by Windows 8.1 and later, whose headers the Windows XP build does not see.
inline constexpr UINT kWmDpiChanged = 0x02E0;

template <class Interface>
class TWin32TopLevel : public Interface {
 public:
  TWin32TopLevel(const TWin32TopLevel&) = delete;
  TWin32TopLevel& operator=(const TWin32TopLevel&) = delete;
  ~TWin32TopLevel() override = default;

  HWND Handle() const { return window_.get(); }

  TPoint Position() const override {
    RECT r;
    ::GetWindowRect(Handle(), &r);
    return {r.left, r.top};
  }
  void Move(TPoint topLeft) override {
    ::SetWindowPos(Handle(), nullptr, topLeft.X, topLeft.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  TSize ClientSize() const override {
    RECT r;
    ::GetClientRect(Handle(), &r);
    return {r.right, r.bottom};
  }
  TColor Color() const override { return color_; }
  void SetColor(TColor color) override {
    color_ = color;
    brush_.reset(::CreateSolidBrush(ColorRef(color)));
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
  bool StaysOnTop() const override { return (::GetWindowLongW(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
  void SetStayOnTop(bool on) override {
    if (on == StaysOnTop()) return;
    ::SetWindowPos(Handle(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  bool Visible() const override { return ::IsWindowVisible(Handle()) != FALSE; }
  // Raised after showing: a window Windows shows in the background (foreground lock) is not
  // activated, and the logic must not wait for that.
  void Show() override {
    ::ShowWindow(Handle(), SW_SHOW);
    if (show_) show_();
  }
  void Hide() override { ::ShowWindow(Handle(), SW_HIDE); }
  void BringToFront() override {
    if (::IsIconic(Handle())) ::ShowWindow(Handle(), SW_RESTORE);
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetForegroundWindow(Handle());
  }
  void Close() override { ::SendMessageW(Handle(), WM_CLOSE, 0, 0); }
  void OnActivate(std::function<void()> handler) override { activate_ = std::move(handler); }
  void OnShow(std::function<void()> handler) override { show_ = std::move(handler); }
  void OnCloseQuery(std::function<bool()> handler) override { closeQuery_ = std::move(handler); }
  void OnBorderDragHitTest(std::function<bool(TPoint)> handler) override { dragHitTest_ = std::move(handler); }
  // Raised with the new dots per inch once the window has taken the place the system suggests on
  // a monitor of another density.
  void OnDpiChanged(std::function<void(unsigned)> handler) { dpiChanged_ = std::move(handler); }

 protected:
  TWin32TopLevel() = default;

  // Creates the window with a client area of `client`, centred on the primary screen; an owned
  // window stays above its owner and goes with it.
  void Create(const wchar_t* className, const std::string& caption, DWORD style, DWORD exStyle, TSize client,
              HWND owner = nullptr) {
    RegisterClassOnce(className, &TWin32TopLevel::Proc);
    RECT r{0, 0, client.Width, client.Height};
    ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    window_.reset(::CreateWindowExW(exStyle, className, Wide(caption).c_str(), style, x, y, width, height, owner,
                                    nullptr, Instance(), this));
    SetColor(clBtnFace);
  }

  // The client area made `client` large, the top-left corner kept. The frame is measured, not
  // computed: AdjustWindowRectEx knows only the system's density, not the monitor's.
  void SetClientSize(TSize client) {
    RECT window;
    RECT inside;
    ::GetWindowRect(Handle(), &window);
    ::GetClientRect(Handle(), &inside);
    const int width = client.Width + (window.right - window.left) - inside.right;
    const int height = client.Height + (window.bottom - window.top) - inside.bottom;
    ::SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The window's messages raise its events through these.
  void Activated() const {
    if (activate_) activate_();
  }
  bool MayClose() const { return !closeQuery_ || closeQuery_(); }
  bool DragsAt(TPoint at) const { return dragHitTest_ && dragHitTest_(at); }

  // The window's own messages; the default handling paints the background in the window's colour
  // and gives its controls that colour too.
  virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_ERASEBKGND: {
        RECT r;
        ::GetClientRect(Handle(), &r);
        ::FillRect(reinterpret_cast<HDC>(wParam), &r, brush_.get());
        return 1;
      }
      case kWmDpiChanged: {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                       suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        if (dpiChanged_) dpiChanged_(HIWORD(wParam));
        return 0;
      }
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        ::SetBkColor(reinterpret_cast<HDC>(wParam), ColorRef(color_));
        return reinterpret_cast<LRESULT>(brush_.get());
      default:
        return ::DefWindowProcW(Handle(), message, wParam, lParam);
    }
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = ObjectOf<TWin32TopLevel>(window, message, lParam);
    if (self == nullptr || self->window_.get() != window) return ::DefWindowProcW(window, message, wParam, lParam);
    return self->Message(message, wParam, lParam);
  }

  UniqueWindow window_;
  TColor color_ = clBtnFace;
  UniqueBrush brush_;
  std::function<void()> activate_;
  std::function<void()> show_;
  std::function<bool()> closeQuery_;
  std::function<bool(TPoint)> dragHitTest_;
  std::function<void(unsigned)> dpiChanged_;
};

}  // namespace zelvo::win32
