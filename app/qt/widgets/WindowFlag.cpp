/*
 * Changes one window flag, then puts back the saved geometry and shows again a window that was
 * shown.
 */
#include "app/qt/widgets/WindowFlag.h"

#include <QWidget>

namespace zelvo {

void SetWindowFlagInPlace(QWidget& window, Qt::WindowType flag, bool on) {
  if (window.windowFlags().testFlag(flag) == on) return;
  const bool visible = window.isVisible();
  const QRect place = window.geometry();
  window.setWindowFlag(flag, on);
  window.setGeometry(place);
  if (visible) window.show();
}

}  // namespace zelvo
