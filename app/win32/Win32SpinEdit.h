#pragma once
// The interval field: an edit field with the common controls' up-down buttons inside its right
// end, 100 to 9999. It takes what the field's rule allows to be typed: digits, the signs and the
// user's decimal separator.

#include <string>

#include "app/toolkit/ISpinEdit.h"
#include "app/win32/Win32Control.h"

namespace zelvo::win32 {

class TWin32SpinEdit final : public TWin32Control, public ISpinEdit {
 public:
  static constexpr int MinValue = 100;
  static constexpr int MaxValue = 9999;

  // `place` is the field's, the buttons within it; `id` is the field's, `id + 1` the buttons'.
  TWin32SpinEdit(HWND parent, const RECT& place, int id, HFONT font);
  ~TWin32SpinEdit() override;
  // The buttons' width at `dpi` dots per inch.
  void ScaleTo(unsigned dpi);

  int Value() const override;
  void SetValue(int value) override;
  // Leaving the field brings its text into range.
  void Command(WORD code) override;

  HWND Buttons() const { return upDown_.get(); }
  // Whether typing or pasting `text` is taken.
  bool Allowed(std::wstring_view text) const;

 private:
  // The buttons at the field's right edge, as wide as the monitor's density makes them.
  void PlaceButtons() const;
  static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  std::wstring decimal_;
  WNDPROC fieldProc_ = nullptr;
  UniqueWindow upDown_;
  int buttonsWidth_;
};

}  // namespace zelvo::win32
