/*
 * A Wayland check and bringing a window forward.
 */
#include "app/qt/QtWindow.h"

#include <QGuiApplication>

namespace zelvo {

bool PositionHidden() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void BringToFront(QWidget& window) {
  // Clears minimized, maximized and full screen, keeping the other state bits.
  window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelvo
