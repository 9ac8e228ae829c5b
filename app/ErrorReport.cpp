#include "app/ErrorReport.h"

#include <QMessageBox>
#include <QPointer>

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
  // desktop; the start of the text says what went wrong.
  constexpr qsizetype kShownCharacters = 1000;
  if (message.size() > kShownCharacters) return message.left(kShownCharacters) + QStringLiteral("\u2026");
  if (!message.isEmpty() && message.back() <= QLatin1Char('.')) return message;
  return message + QLatin1Char('.');
}

void ReportError(const QString& message) {
  if (OpenBox()) return;
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zelvo"), ErrorReportText(message), QMessageBox::Ok,
                              Owner().data());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  OpenBox() = box;
  box->show();
}

void SetErrorReportOwner(QWidget* owner) { Owner() = owner; }

QMessageBox* OpenErrorBox() { return OpenBox().data(); }

}  // namespace zelvo
