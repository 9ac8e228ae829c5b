#pragma once
// Message boxes over one window, or over the dialog it shows. The error box is shown from a posted
// message, so the caller goes on at once, and only one is open at a time.

#include <functional>
#include <vector>

#include "app/toolkit/IMessageBoxes.h"
#include "app/win32/Win32MessageWindow.h"

namespace zelvo::win32 {

// A box's text with Windows' line ends and a break after every 60 characters of a run without
// blanks, so a long number or path wraps instead of making the box wider than the screen (the
// system wraps at blanks only).
std::wstring BoxText(std::string_view utf8);

// The window a box over `owner` belongs to: the owner's dialog while one is shown, so the box
// keeps the dialog's modality (closing it enables the dialog, not the main window).
HWND BoxOwner(HWND owner);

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
