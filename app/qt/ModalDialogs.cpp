/*
 * Runs dialogs window-modally and shows a one-button information box.
 */
#include "app/qt/ModalDialogs.h"

#include <QDialog>
#include <QMessageBox>

#include "app/qt/widgets/LineBreaks.h"

namespace zelvo {

int RunModal(QDialog& dialog) {
  dialog.setWindowModality(Qt::WindowModal);
  // exec waits in a nested event loop until the dialog closes, then returns its result code.
  return dialog.exec();
}

void ShowInformation(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), ShownLines(text), QMessageBox::Ok, owner);
  RunModal(box);
}

}  // namespace zelvo
