#include "app/qt/QtDialogWindow.h"

#include "app/qt/ModalDialogs.h"

namespace zelvo {

bool TQtDialogWindow::ShowModal() {
  // Left minimised by a window manager last time, it would open invisible.
  dialog_.setWindowState(dialog_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  return RunModal(dialog_) == QDialog::Accepted;
}

void TQtDialogWindow::EndModal(bool accepted) {
  if (accepted)
    dialog_.accept();
  else
    dialog_.reject();
}

}  // namespace zelvo
