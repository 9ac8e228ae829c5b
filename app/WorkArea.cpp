#include "app/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace zelvo {
namespace {

class TScreenWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  QRect AvailableGeometry() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
  }
  QList<QRect> AllAvailableGeometries() override {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
  }
};

// Pixels between a point and the nearest point of a rectangle (0 inside), squared.
long long DistanceSquared(const QPoint& p, const QRect& r) {
  const long long dx = p.x() < r.left() ? r.left() - p.x() : p.x() > r.right() ? p.x() - r.right() : 0;
  const long long dy = p.y() < r.top() ? r.top() - p.y() : p.y() > r.bottom() ? p.y() - r.bottom() : 0;
  return dx * dx + dy * dy;
}

}  // namespace

Ref<IWorkArea> MakeScreenWorkArea() { return Make<IWorkArea, TScreenWorkArea>(); }

QPoint BottomRightPlacement(const QRect& workArea, const QSize& window) {
  return {workArea.x() + workArea.width() - window.width(), workArea.y() + workArea.height() - window.height()};
}

QPoint OnScreenPlacement(const QRect& window, const QList<QRect>& workAreas) {
  const QRect* nearest = nullptr;
  long long best = 0;
  for (const QRect& area : workAreas) {
    if (area.isEmpty()) continue;
    if (area.contains(window)) return window.topLeft();
    const long long d = DistanceSquared(window.center(), area);
    if (!nearest || d < best) {
      nearest = &area;
      best = d;
    }
  }
  if (!nearest) return window.topLeft();
  // A window larger than the area keeps its top-left corner in it.
  const int x = std::max(nearest->left(), std::min(window.left(), nearest->right() + 1 - window.width()));
  const int y = std::max(nearest->top(), std::min(window.top(), nearest->bottom() + 1 - window.height()));
  return {x, y};
}

}  // namespace zelvo
