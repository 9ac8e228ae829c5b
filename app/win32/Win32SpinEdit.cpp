#include "app/win32/Win32SpinEdit.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace zelvo::win32 {
namespace {

constexpr int kButtonsWidth = 16;

RECT FieldPlace(RECT place) {
  place.right -= kButtonsWidth;
  return place;
}

}  // namespace

TWin32SpinEdit::TWin32SpinEdit(HWND parent, const RECT& place, int id, HFONT font)
    : TWin32Control(L"EDIT", "100", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, parent, FieldPlace(place), id, font) {
  upDown_.reset(::CreateWindowExW(
      0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_SETBUDDYINT,
      0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id + 1)), Instance(), nullptr));
  ::SendMessageW(upDown_.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Handle()), 0);
  ::SendMessageW(upDown_.get(), UDM_SETRANGE, 0, MAKELPARAM(MaxValue, MinValue));
  SetValue(MinValue);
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
