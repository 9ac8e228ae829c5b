/*
 * Shows the fully open colour picker at the initial colour, with custom wells kept between calls;
 * cancelling gives no value.
 */
#include "app/win32/Win32ColorDialog.h"

#include <commdlg.h>

namespace zelvo::win32 {

std::optional<TColor> TWin32ColorDialog::Execute(TColor initial) {
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = owner_;
  choose.rgbResult = ColorRef(initial);
  choose.lpCustColors = custom_;
  choose.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!::ChooseColorW(&choose)) return std::nullopt;
  // Only the RGB bits are kept, so the result is never a system colour.
  return static_cast<TColor>(choose.rgbResult & 0x00FFFFFF);
}

}  // namespace zelvo::win32
