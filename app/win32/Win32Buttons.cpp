/*
 * Wraps system push buttons, check boxes and radio buttons, each created through TWin32Control and
 * told its WM_COMMAND codes; push buttons and check boxes pass BN_CLICKED on to their handler.
 */
#include "app/win32/Win32Buttons.h"

namespace zelvo::win32 {
namespace {

bool IsChecked(HWND button) { return ::SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void Check(HWND button, bool on) { ::SendMessageW(button, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

}  // namespace

TWin32Button::TWin32Button(const std::string& caption, HWND parent, const RECT& place, int id, HFONT font)
    : TWin32Control(L"BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON, parent, place, id, font) {}

void TWin32Button::Command(WORD code) {
  if (code == BN_CLICKED && handler_) handler_();
}

TWin32CheckBox::TWin32CheckBox(const std::string& caption, bool checked, HWND parent, const RECT& place, int id,
                               HFONT font)
    : TWin32Control(L"BUTTON", caption, WS_TABSTOP | BS_AUTOCHECKBOX, parent, place, id, font) {
  // No handler is set yet, so the initial state reaches no one.
  Check(Handle(), checked);
}

bool TWin32CheckBox::Checked() const { return IsChecked(Handle()); }

void TWin32CheckBox::SetChecked(bool checked) {
  // An unchanged state returns here, so the handler runs only on a real change. BM_SETCHECK sends
  // no click, so the handler is called directly.
  if (checked == Checked()) return;
  Check(Handle(), checked);
  if (handler_) handler_();
}

// The box has already changed its state when the click is reported.
void TWin32CheckBox::Command(WORD code) {
  if (code == BN_CLICKED && handler_) handler_();
}

TWin32RadioButton::TWin32RadioButton(const std::string& caption, bool first, HWND parent, const RECT& place, int id,
                                     HFONT font)
    : TWin32Control(L"BUTTON", caption, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0), parent, place, id,
                    font) {}

bool TWin32RadioButton::Checked() const { return IsChecked(Handle()); }

void TWin32RadioButton::SetChecked(bool checked) {
  // Clearing touches only this button. Selecting also clears each button given to SetGroup, so
  // that list must name the group's other members.
  Check(Handle(), checked);
  if (!checked) return;
  for (TWin32RadioButton* other : others_) Check(other->Handle(), false);
}

}  // namespace zelvo::win32
