#pragma once
// Placing the main window on the desktop's work area.

#include <vector>

#include "app/toolkit/Geometry.h"
#include "app/toolkit/IWorkArea.h"

namespace zelvo {

// Room a panel keeps free along the edges of the whole desktop (all monitors together), in device
// pixels: a thickness measured from that edge, over a span of the edge (first and last pixel).
struct TPanelStrut {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  int LeftStartY = 0, LeftEndY = 0, RightStartY = 0, RightEndY = 0;
  int TopStartX = 0, TopEndX = 0, BottomStartX = 0, BottomEndX = 0;
};

// A monitor's work area: its rectangle on the desktop of the given size, less the room each panel
// keeps on it. A panel's room on another monitor leaves this one whole, also where the room,
// measured from the desktop's edge, crosses this monitor to reach the other.
TRect MonitorWorkArea(const TRect& monitor, TSize desktop, const std::vector<TPanelStrut>& struts);

// A work area in device pixels as the toolkit's scaled pixels: `deviceScreen` is the monitor in
// device pixels, shown as `scaledScreen` at `ratio` device pixels a scaled one. The edges are
// rounded inwards, so the scaled area never reaches past the device one.
TRect ScaledWorkArea(const TRect& deviceArea, const TRect& deviceScreen, const TRect& scaledScreen, double ratio);

// Top-left corner that puts a window of the given size into the bottom-right corner of the work
// area, so it sits above a bottom panel and stays on screen whichever edge the panels are on.
TPoint BottomRightPlacement(const TRect& workArea, TSize window);

// Where the window goes so that it is fully on a screen: where it is when it already lies fully in
// one of the work areas, else as close as it gets inside the work area nearest to it.
TPoint OnScreenPlacement(const TRect& window, const std::vector<TRect>& workAreas);

}  // namespace zelvo
