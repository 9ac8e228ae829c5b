#pragma once
// Message boxes over one window. The error box is shown from a posted message, so the caller goes
// on at once, and only one is open at a time.

#include <functional>
#include <vector>

#include "app/toolkit/IMessageBoxes.h"
#include "app/win32/Win32MessageWindow.h"

namespace zelvo::win32 {

class TWin32MessageBoxes final : public IMessageBoxes {
 public:
  explicit TWin32MessageBoxes(HWND owner);

  void ShowInformation(const std::string& text) override;
  bool ShowError(const std::string& text) override;
  bool ErrorBoxOpen() const override { return errorOpen_; }
  bool AfterErrorBox(std::function<void()> then) override;

 private:
  void ShowPendingError();

  HWND owner_;
  bool errorOpen_ = false;
  std::wstring errorText_;
  std::vector<std::function<void()>> afterError_;
  TWin32MessageWindow window_;
};

}  // namespace zelvo::win32
