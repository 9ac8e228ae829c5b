#pragma once
// A popup menu; its items are parts of their own.

#include "app/toolkit/Geometry.h"

namespace zelvo {

class IPopupMenu {
 public:
  virtual ~IPopupMenu() = default;
  // Opens the menu with its top-left corner at a screen point.
  virtual void Popup(TPoint at) = 0;
};

}  // namespace zelvo
