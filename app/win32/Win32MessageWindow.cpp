/*
 * Registers a hidden window class and passes timer and application messages to the handler; every
 * other message gets default handling.
 */
#include "app/win32/Win32MessageWindow.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoMessages";

}  // namespace

TWin32MessageWindow::TWin32MessageWindow(Handler handler) : handler_(std::move(handler)) {
  RegisterClassOnce(kClassName, &TWin32MessageWindow::Proc);
  window_.reset(::CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, Instance(), this));
}

LRESULT CALLBACK TWin32MessageWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = ObjectOf<TWin32MessageWindow>(window, message, lParam);
  // The window_ check passes over messages sent during CreateWindowEx, before window_ is set.
  if (self != nullptr && self->window_.get() == window && (message == WM_TIMER || message >= WM_APP)) {
    self->handler_(message, wParam, lParam);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelvo::win32
