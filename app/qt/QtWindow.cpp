#include "app/qt/QtWindow.h"

namespace zelvo {

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zelvo
