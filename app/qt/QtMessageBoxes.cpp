/*
 * Shows information boxes and at most one error box at a time. The error box is not blocking; it
 * is tracked in a function-static QPointer that becomes null once the box is deleted on close.
 * Callers can ask whether that box is open, or attach work to its closing.
 */
#include "app/qt/QtMessageBoxes.h"

#include <QMessageBox>

#include "app/qt/ModalDialogs.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/LineBreaks.h"

namespace zelvo {
namespace {

QPointer<QMessageBox>& OpenBox() {
  // QPointer clears itself when the box deletes itself on close, so a non-null value means a box
  // still exists.
  static QPointer<QMessageBox> box;
  return box;
}

}  // namespace

void TQtMessageBoxes::ShowInformation(const std::string& text) { zelvo::ShowInformation(owner_, ToQString(text)); }

bool TQtMessageBoxes::ShowError(const std::string& text) {
  // While a box is open, a second error shows nothing and returns false.
  if (OpenBox()) return false;
  // A box no wider than this many characters: long runs wrap instead of widening it.
  constexpr qsizetype kBoxColumns = 60;
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zelvo"),
                              BreakLongRuns(ToQString(text), kBoxColumns), QMessageBox::Ok, owner_.data());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  OpenBox() = box;
  // show rather than exec, so the call returns at once while the box blocks only its owner window.
  box->show();
  return true;
}

bool TQtMessageBoxes::ErrorBoxOpen() const { return OpenBox() != nullptr; }

bool TQtMessageBoxes::AfterErrorBox(std::function<void()> then) {
  QMessageBox* box = OpenBox().data();
  if (!box) return false;
  // The owner is the connection's context, so the slot is dropped if the owner goes first; without
  // an owner, the box itself is used.
  QObject::connect(box, &QDialog::finished, owner_ ? owner_.data() : box, [then = std::move(then)] { then(); });
  return true;
}

QMessageBox* OpenErrorBox() { return OpenBox().data(); }

}  // namespace zelvo
