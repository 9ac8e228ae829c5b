#include "app/win32/Win32SpinEdit.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/win32/Win32Dpi.h"
#include "platform/NumberFormat.h"

namespace zelvo::win32 {
namespace {

constexpr int kButtonsWidth = 16;

// The clipboard's text, empty when it holds none.
std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!::OpenClipboard(owner)) return text;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
      text.assign(chars, ::wcsnlen(chars, ::GlobalSize(data) / sizeof(wchar_t)));
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

}  // namespace

// The buttons are a child of the field, so the field keeps its whole place; its text stops short
// of them and it paints around them.
TWin32SpinEdit::TWin32SpinEdit(HWND parent, const RECT& place, int id, HFONT font)
    : TWin32Control(L"EDIT", "100", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_CLIPCHILDREN, parent, place, id, font),
      decimal_(Wide(platform::Use<platform::INumberFormat>().Separators().Decimal)),
      buttonsWidth_(kButtonsWidth) {
  upDown_.reset(::CreateWindowExW(
      0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_SETBUDDYINT, 0, 0, 0, 0,
      Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + 1)), Instance(), nullptr));
  ::SendMessageW(upDown_.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);
  ::SendMessageW(upDown_.get(), UDM_SETRANGE, 0, MAKELPARAM(MaxValue, MinValue));
  PlaceButtons();
  // The field's own procedure sees every key and paste after ours.
  ::SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  fieldProc_ = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWin32SpinEdit::FieldProc)));
  SetValue(MinValue);
}

TWin32SpinEdit::~TWin32SpinEdit() {
  upDown_.reset();
  ::SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldProc_));
}

void TWin32SpinEdit::PlaceButtons() const {
  RECT inside;
  ::GetClientRect(Handle(), &inside);
  ::SetWindowPos(upDown_.get(), nullptr, inside.right - buttonsWidth_, 0, buttonsWidth_, inside.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::SendMessageW(Handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, buttonsWidth_));
}

void TWin32SpinEdit::ScaleTo(unsigned dpi) {
  buttonsWidth_ = Scaled(kButtonsWidth, dpi);
  PlaceButtons();
}

bool TWin32SpinEdit::Allowed(std::wstring_view text) const {
  return std::all_of(text.begin(), text.end(), [this](wchar_t c) {
    return (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || decimal_.find(c) != std::wstring::npos;
  });
}

LRESULT CALLBACK TWin32SpinEdit::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* edit = reinterpret_cast<TWin32SpinEdit*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  // Control characters (backspace, the clipboard's keys) pass; other characters only if allowed.
  if (message == WM_CHAR && wParam >= L' ' && !edit->Allowed(std::wstring(1, static_cast<wchar_t>(wParam)))) return 0;
  if (message == WM_PASTE && !edit->Allowed(ClipboardText(window))) return 0;
  const LRESULT result = ::CallWindowProcW(edit->fieldProc_, window, message, wParam, lParam);
  // At another density the field has another size and font, which sets its margins anew.
  if (message == WM_SIZE || message == WM_SETFONT) edit->PlaceButtons();
  return result;
}

int TWin32SpinEdit::Value() const {
  wchar_t text[64] = {};
  ::GetWindowTextW(Handle(), text, static_cast<int>(std::size(text)));
  return SpinEditValueOfText(Utf8(text), MinValue, MaxValue);
}

void TWin32SpinEdit::SetValue(int value) {
  const int clamped = std::clamp(value, MinValue, MaxValue);
  ::SetWindowTextW(Handle(), std::to_wstring(clamped).c_str());
  ::SendMessageW(upDown_.get(), UDM_SETPOS, 0, MAKELPARAM(clamped, 0));
}

void TWin32SpinEdit::Command(WORD code) {
  if (code == EN_KILLFOCUS) SetValue(Value());
}

}  // namespace zelvo::win32
