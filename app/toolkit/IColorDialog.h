#pragma once
// The system's colour picker, shown modally.

#include <optional>

#include "app/settings/Color.h"

namespace zelvo {

class IColorDialog {
 public:
  virtual ~IColorDialog() = default;
  // Opens on `initial`; the chosen colour as an RGB value, or nothing when the user cancels.
  virtual std::optional<TColor> Execute(TColor initial) = 0;
};

}  // namespace zelvo
