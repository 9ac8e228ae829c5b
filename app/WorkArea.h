#pragma once
// Placing the main window on the desktop's work area.

#include <vector>

#include "app/toolkit/Geometry.h"
#include "app/toolkit/IWorkArea.h"

namespace zelvo {

// Top-left corner that puts a window of the given size into the bottom-right corner of the work
// area, so it sits above a bottom panel and stays on screen whichever edge the panels are on.
TPoint BottomRightPlacement(const TRect& workArea, TSize window);

// Where the window goes so that it is fully on a screen: where it is when it already lies fully in
// one of the work areas, else as close as it gets inside the work area nearest to it.
TPoint OnScreenPlacement(const TRect& window, const std::vector<TRect>& workAreas);

}  // namespace zelvo
