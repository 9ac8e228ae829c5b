#pragma once
// Where the desktop leaves room for windows: the primary screen minus its panels.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/RefCounted.h"

namespace zelvo {

class IWorkArea : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000801ULL, 0x0000000000000001ULL};
  // Empty when there is no screen.
  virtual QRect AvailableGeometry() = 0;
  // Every screen's work area, the primary first; empty when there is no screen.
  virtual QList<QRect> AllAvailableGeometries() = 0;
};

// The primary screen's work area as Qt reports it.
Ref<IWorkArea> MakeScreenWorkArea();

// Top-left corner that puts a window of the given size into the bottom-right corner of the work
// area, so it sits above a bottom panel and stays on screen whichever edge the panels are on.
QPoint BottomRightPlacement(const QRect& workArea, const QSize& window);

// Where the window goes so that it is fully on a screen: where it is when it already lies fully in
// one of the work areas, else as close as it gets inside the work area nearest to it.
QPoint OnScreenPlacement(const QRect& window, const QList<QRect>& workAreas);

}  // namespace zelvo
