#pragma once
// Work areas of the test's choosing: the primary screen's first.

#include <vector>

#include "app/toolkit/IWorkArea.h"

namespace zelvo::test {

class TFixedWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  explicit TFixedWorkArea(TRect area, std::vector<TRect> more = {}) : areas_{area} {
    areas_.insert(areas_.end(), more.begin(), more.end());
  }
  TRect AvailableGeometry() override { return areas_.front(); }
  std::vector<TRect> AllAvailableGeometries() override { return areas_; }

 private:
  std::vector<TRect> areas_;
};

}  // namespace zelvo::test
