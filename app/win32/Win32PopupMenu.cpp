#include "app/win32/Win32PopupMenu.h"

namespace zelvo::win32 {
namespace {

// Item numbers start above 0, which TrackPopupMenu gives for "nothing chosen".
constexpr UINT kFirstItemId = 100;

}  // namespace

bool TWin32MenuItem::Checked() const {
  const UINT state = ::GetMenuState(menu_, id_, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

void TWin32MenuItem::SetChecked(bool checked) {
  ::CheckMenuItem(menu_, id_, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

TWin32PopupMenu::TWin32PopupMenu(HWND owner) : owner_(owner), menu_(::CreatePopupMenu()) {}

TWin32MenuItem& TWin32PopupMenu::AddItem(const std::string& caption) {
  const UINT id = kFirstItemId + static_cast<UINT>(items_.size());
  ::AppendMenuW(menu_.get(), MF_STRING, id, Wide(caption).c_str());
  items_.push_back(std::make_unique<TWin32MenuItem>(menu_.get(), id));
  return *items_.back();
}

void TWin32PopupMenu::AddSeparator() { ::AppendMenuW(menu_.get(), MF_SEPARATOR, 0, nullptr); }

void TWin32PopupMenu::Popup(TPoint at) {
  ::SetForegroundWindow(owner_);
  const UINT chosen = static_cast<UINT>(
      ::TrackPopupMenu(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.X, at.Y, 0, owner_, nullptr));
  // Without a message after it, the next right click on the tray would not open the menu again.
  ::PostMessageW(owner_, WM_NULL, 0, 0);
  if (chosen < kFirstItemId || chosen - kFirstItemId >= items_.size()) return;
  items_[chosen - kFirstItemId]->Click();
}

}  // namespace zelvo::win32
