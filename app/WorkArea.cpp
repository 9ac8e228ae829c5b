#include "app/WorkArea.h"

#include <algorithm>

namespace zelvo {
namespace {

// The middle pixel of a rectangle, rounded toward its top-left corner.
TPoint Centre(const TRect& r) {
  const long long right = static_cast<long long>(r.Left) + r.Width - 1;
  const long long bottom = static_cast<long long>(r.Top) + r.Height - 1;
  return {static_cast<int>((r.Left + right) / 2), static_cast<int>((r.Top + bottom) / 2)};
}

// Pixels between a point and the nearest pixel of a rectangle (0 inside), squared.
long long DistanceSquared(TPoint p, const TRect& r) {
  const long long right = static_cast<long long>(r.Left) + r.Width - 1;
  const long long bottom = static_cast<long long>(r.Top) + r.Height - 1;
  const long long dx = p.X < r.Left ? r.Left - p.X : p.X > right ? p.X - right : 0;
  const long long dy = p.Y < r.Top ? r.Top - p.Y : p.Y > bottom ? p.Y - bottom : 0;
  return dx * dx + dy * dy;
}

}  // namespace

TPoint BottomRightPlacement(const TRect& workArea, TSize window) {
  return {workArea.Left + workArea.Width - window.Width, workArea.Top + workArea.Height - window.Height};
}

TPoint OnScreenPlacement(const TRect& window, const std::vector<TRect>& workAreas) {
  const TRect* nearest = nullptr;
  long long best = 0;
  for (const TRect& area : workAreas) {
    if (area.IsEmpty()) continue;
    if (area.Contains(window)) return window.TopLeft();
    const long long d = DistanceSquared(Centre(window), area);
    if (!nearest || d < best) {
      nearest = &area;
      best = d;
    }
  }
  if (!nearest) return window.TopLeft();
  // A window larger than the area keeps its top-left corner in it.
  const int x = std::max(nearest->Left, std::min(window.Left, nearest->Left + nearest->Width - window.Width));
  const int y = std::max(nearest->Top, std::min(window.Top, nearest->Top + nearest->Height - window.Height));
  return {x, y};
}

}  // namespace zelvo
