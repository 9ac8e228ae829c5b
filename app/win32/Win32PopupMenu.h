#pragma once
// A popup menu with captioned items, separators and check marks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/toolkit/IMenuItem.h"
#include "app/toolkit/IPopupMenu.h"
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

class TWin32MenuItem final : public IMenuItem {
 public:
  TWin32MenuItem(HMENU menu, UINT id) : menu_(menu), id_(id) {}

  bool Checked() const override;
  void SetChecked(bool checked) override;
  void OnClick(std::function<void()> handler) override { handler_ = std::move(handler); }
  void Click() const {
    if (handler_) handler_();
  }

 private:
  HMENU menu_;
  UINT id_;
  std::function<void()> handler_;
};

class TWin32PopupMenu final : public IPopupMenu {
 public:
  // `owner` receives the menu's messages; it is brought to the front while the menu is open, so
  // that a click elsewhere closes the menu.
  explicit TWin32PopupMenu(HWND owner);

  TWin32MenuItem& AddItem(const std::string& caption);
  void AddSeparator();

  // Opens the menu and runs the chosen item's handler after the menu has closed.
  void Popup(TPoint at) override;

 private:
  HWND owner_;
  UniqueMenu menu_;
  std::vector<std::unique_ptr<TWin32MenuItem>> items_;
};

}  // namespace zelvo::win32
