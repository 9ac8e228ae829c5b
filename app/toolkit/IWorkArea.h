#pragma once
// Where the desktop leaves room for windows: the screens minus their panels.

#include <vector>

#include "app/toolkit/Geometry.h"
#include "platform/RefCounted.h"

namespace zelvo {

class IWorkArea : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000801ULL, 0x0000000000000001ULL};
  // The primary screen's; empty when there is no screen.
  virtual TRect AvailableGeometry() = 0;
  // Every screen's work area, the primary first; empty when there is no screen.
  virtual std::vector<TRect> AllAvailableGeometries() = 0;
};

}  // namespace zelvo
