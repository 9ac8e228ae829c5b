#pragma once
// The interval field: an edit field with the common controls' up-down buddy, 100 to 9999.

#include "app/toolkit/ISpinEdit.h"
#include "app/win32/Win32Control.h"

namespace zelvo::win32 {

class TWin32SpinEdit final : public TWin32Control, public ISpinEdit {
 public:
  static constexpr int MinValue = 100;
  static constexpr int MaxValue = 9999;

  // `place` holds the field and its buttons; `id` is the field's, `id + 1` the buttons'.
  TWin32SpinEdit(HWND parent, const RECT& place, int id, HFONT font);

  int Value() const override;
  void SetValue(int value) override;
  // Leaving the field brings its text into range.
  void Command(WORD code) override;

 private:
  UniqueWindow upDown_;
};

}  // namespace zelvo::win32
