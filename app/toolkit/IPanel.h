#pragma once
// A panel: a bevelled area that holds other parts and has a colour of its own.

#include "app/settings/Color.h"

namespace zelvo {

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual TColor Color() const = 0;
  virtual void SetColor(TColor color) = 0;
};

}  // namespace zelvo
