/*
 * Changes one window flag without moving the window, showing it again if it was visible, since
 * changing a flag hides it.
 */
#include "app/widgets/WindowFlag.h"

#include <QWidget>

namespace zelvo {

void SetWindowFlagInPlace(QWidget& window, Qt::WindowType flag, bool on) {
  if (window.windowFlags().testFlag(flag) == on) return;
  const bool visible = window.isVisible();
  const QPoint place = window.pos();
  window.setWindowFlag(flag, on);
  window.move(place);
  if (visible) window.show();
}

}  // namespace zelvo
