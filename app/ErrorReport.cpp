#include "app/ErrorReport.h"

#include <QMessageBox>
#include <QPointer>

#include "app/widgets/LineBreaks.h"

namespace zelvo {
namespace {

QPointer<QMessageBox>& OpenBox() {
  static QPointer<QMessageBox> box;
  return box;
}

QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

}  // namespace

QString ErrorReportText(const QString& message) {
  // A settings line has no length limit, and a box holding megabytes of it would hang the
  // desktop; the start of the text shows the input, its end says what is wrong with it.
  constexpr qsizetype kShownHead = 600;
  constexpr qsizetype kShownTail = 400;
  const QString shown = message.size() > kShownHead + kShownTail
                            ? message.left(kShownHead) + QStringLiteral("\u2026") + message.right(kShownTail)
                            : message;
  if (!shown.isEmpty() && shown.back() <= QLatin1Char('.')) return shown;
  return shown + QLatin1Char('.');
}

bool ReportError(const QString& message) {
  if (OpenBox()) return false;
  // A box no wider than this many characters: long runs wrap instead of widening it.
  constexpr qsizetype kBoxColumns = 60;
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zelvo"),
                              BreakLongRuns(ErrorReportText(message), kBoxColumns), QMessageBox::Ok, Owner().data());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  OpenBox() = box;
  box->show();
  return true;
}

void SetErrorReportOwner(QWidget* owner) { Owner() = owner; }

QMessageBox* OpenErrorBox() { return OpenBox().data(); }

}  // namespace zelvo
