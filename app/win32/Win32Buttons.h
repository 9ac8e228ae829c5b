#pragma once
// The dialog's push buttons, check boxes and radio buttons.

#include <functional>
#include <vector>

#include "app/toolkit/IButton.h"
#include "app/toolkit/ICheckBox.h"
#include "app/toolkit/IRadioButton.h"
#include "app/win32/Win32Control.h"

namespace zelvo::win32 {

class TWin32Button final : public TWin32Control, public IButton {
 public:
  TWin32Button(const std::string& caption, HWND parent, const RECT& place, int id, HFONT font);
  void OnClick(std::function<void()> handler) override { handler_ = std::move(handler); }
  void Command(WORD code) override;

 private:
  std::function<void()> handler_;
};

class TWin32CheckBox final : public TWin32Control, public ICheckBox {
 public:
  TWin32CheckBox(const std::string& caption, bool checked, HWND parent, const RECT& place, int id, HFONT font);
  bool Checked() const override;
  void SetChecked(bool checked) override;
  void OnChange(std::function<void()> handler) override { handler_ = std::move(handler); }
  void Command(WORD code) override;

 private:
  std::function<void()> handler_;
};

class TWin32RadioButton final : public TWin32Control, public IRadioButton {
 public:
  // `first` starts a new group.
  TWin32RadioButton(const std::string& caption, bool first, HWND parent, const RECT& place, int id, HFONT font);
  bool Checked() const override;
  // Selecting one clears the others of its group, as a click does.
  void SetChecked(bool checked) override;
  void Command(WORD) override {}
  // The other buttons of the group.
  void SetGroup(std::vector<TWin32RadioButton*> others) { others_ = std::move(others); }

 private:
  std::vector<TWin32RadioButton*> others_;
};

}  // namespace zelvo::win32
