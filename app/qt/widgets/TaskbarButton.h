#pragma once
// Keeping a window off the taskbar. A utility window alone is not enough: panels such as tint2
// and xfce4-panel list it all the same. On X11 the window carries the desktop's skip-taskbar and
// skip-pager states, set again each time its native window is made (a stay-on-top change makes a
// new one) and each time it is shown.

class QWidget;

namespace zelvo {

// From now on the window has no taskbar button; what it does to a native window is the platform's.
void KeepOffTaskbar(QWidget& window);
// Whether KeepOffTaskbar was applied to the window.
bool KeptOffTaskbar(const QWidget& window);

}  // namespace zelvo
