#pragma once
// The system's colour picker (ChooseColor) over the settings dialog.

#include "app/toolkit/IColorDialog.h"
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

class TWin32ColorDialog final : public IColorDialog {
 public:
  explicit TWin32ColorDialog(HWND owner) : owner_(owner) {}
  std::optional<TColor> Execute(TColor initial) override;

 private:
  HWND owner_;
  // The sixteen wells the user may fill, kept between showings.
  COLORREF custom_[16] = {};
};

}  // namespace zelvo::win32
