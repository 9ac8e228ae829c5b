#include "app/WorkArea.h"

#include <algorithm>
#include <cmath>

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

// The overlap of two rectangles; empty when they do not meet.
TRect Intersection(const TRect& a, const TRect& b) {
  const long long left = std::max(a.Left, b.Left);
  const long long top = std::max(a.Top, b.Top);
  const long long right = std::min(static_cast<long long>(a.Left) + a.Width, static_cast<long long>(b.Left) + b.Width);
  const long long bottom = std::min(static_cast<long long>(a.Top) + a.Height, static_cast<long long>(b.Top) + b.Height);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// The rectangle a span (first and last pixel) and a thickness make.
TRect Span(int x, int y, int width, int height) { return {x, y, std::max(0, width), std::max(0, height)}; }

}  // namespace

TRect MonitorWorkArea(const TRect& monitor, TSize desktop, const std::vector<TPanelStrut>& struts) {
  long long left = monitor.Left;
  long long top = monitor.Top;
  long long right = static_cast<long long>(monitor.Left) + monitor.Width;
  long long bottom = static_cast<long long>(monitor.Top) + monitor.Height;
  for (const TPanelStrut& s : struts) {
    const TRect leftRoom = Intersection(monitor, Span(0, s.LeftStartY, s.Left, s.LeftEndY - s.LeftStartY + 1));
    // Room that would take a whole monitor belongs to a panel on a monitor beyond it (struts are
    // measured from the desktop's edges).
    if (!leftRoom.IsEmpty() && leftRoom.Width < monitor.Width)
      left = std::max<long long>(left, leftRoom.Left + leftRoom.Width);
    const TRect rightRoom =
        Intersection(monitor, Span(desktop.Width - s.Right, s.RightStartY, s.Right, s.RightEndY - s.RightStartY + 1));
    if (!rightRoom.IsEmpty() && rightRoom.Width < monitor.Width) right = std::min<long long>(right, rightRoom.Left);
    const TRect topRoom = Intersection(monitor, Span(s.TopStartX, 0, s.TopEndX - s.TopStartX + 1, s.Top));
    if (!topRoom.IsEmpty() && topRoom.Height < monitor.Height)
      top = std::max<long long>(top, topRoom.Top + topRoom.Height);
    const TRect bottomRoom = Intersection(
        monitor, Span(s.BottomStartX, desktop.Height - s.Bottom, s.BottomEndX - s.BottomStartX + 1, s.Bottom));
    if (!bottomRoom.IsEmpty() && bottomRoom.Height < monitor.Height)
      bottom = std::min<long long>(bottom, bottomRoom.Top);
  }
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

TRect ScaledWorkArea(const TRect& deviceArea, const TRect& deviceScreen, const TRect& scaledScreen, double ratio) {
  if (deviceArea.IsEmpty() || !(ratio > 0)) return {};
  const auto scaledLeft = [&](long long device) {
    return static_cast<long long>(std::ceil(static_cast<double>(device) / ratio - 1e-9));
  };
  // At a fractional scale a window's scaled position and size each round to device pixels and
  // can together reach one past the area: its far edges keep that pixel free.
  const double slack = ratio == std::floor(ratio) ? 0.0 : 1.0;
  const auto scaledRight = [&](long long device) {
    return static_cast<long long>(std::floor((static_cast<double>(device) - slack) / ratio + 1e-9));
  };
  const long long left = scaledScreen.Left + scaledLeft(deviceArea.Left - static_cast<long long>(deviceScreen.Left));
  const long long top = scaledScreen.Top + scaledLeft(deviceArea.Top - static_cast<long long>(deviceScreen.Top));
  const long long right =
      scaledScreen.Left + scaledRight(static_cast<long long>(deviceArea.Left) + deviceArea.Width - deviceScreen.Left);
  const long long bottom =
      scaledScreen.Top + scaledRight(static_cast<long long>(deviceArea.Top) + deviceArea.Height - deviceScreen.Top);
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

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
