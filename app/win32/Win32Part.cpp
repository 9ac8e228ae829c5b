#include "app/win32/Win32Part.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoPart";

}  // namespace

TWin32Part::TWin32Part(HWND parent, const RECT& place, DWORD exStyle) {
  RegisterClassOnce(kClassName, &TWin32Part::Proc);
  window_.reset(::CreateWindowExW(exStyle, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left,
                                  place.top, place.right - place.left, place.bottom - place.top, parent, nullptr,
                                  Instance(), this));
}

LRESULT TWin32Part::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(Handle(), message, wParam, lParam);
}

LRESULT CALLBACK TWin32Part::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWin32Part* part = ObjectOf<TWin32Part>(window, message, lParam);
  // Until CreateWindowEx returns, window_ is not set; the part answers through `window` meanwhile.
  if (part == nullptr || part->window_.get() != window) return ::DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the painting covers everything, without a flash of the class background
    case WM_PAINT: {
      PaintScope paint(window);
      RECT client;
      ::GetClientRect(window, &client);
      // Drawn off screen, then copied: no flicker at every tick.
      MemoryDc memory;
      UniqueBitmap bitmap(::CreateCompatibleBitmap(paint.dc(), client.right, client.bottom));
      {
        Selected selected(memory.get(), bitmap.get());
        part->Paint(memory.get(), client);
        ::BitBlt(paint.dc(), 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
      }
      return 0;
    }
    default:
      return part->Message(message, wParam, lParam);
  }
}

}  // namespace zelvo::win32
