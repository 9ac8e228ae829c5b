#pragma once
// A desktop without a tray host: the window's own right-click menu is the tray menu's, and the
// program says once, on stderr and in the window's hint, that no tray was found. A tray host that
// appears later takes the icon (Qt docks it by itself); the hint then goes back to the design's.

class QMenu;
class QWidget;

namespace zelvo {

// Right-clicking anywhere on `window` opens `menu`; watches for a tray host while there is none.
void OfferMenuWithoutTray(QWidget& window, QMenu& menu);

}  // namespace zelvo
