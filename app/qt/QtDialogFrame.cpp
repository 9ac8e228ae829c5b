/*
 * The settings dialog's Qt window: a fixed-size dialog whose flags ask for a title bar only. It
 * reports activation to window_ and asks it before closing. It brings itself back to the front
 * from minimised or maximised states, and it fits its body to the screen when shown.
 */
#include "app/qt/QtDialogFrame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>

#include "app/design/SettingsDialogDesign.h"
#include "app/qt/DialogFit.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo {
namespace design = settings_dialog;

TQtDialogFrame::TQtDialogFrame() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(FromLatin1(design::kTitle));
  setFixedSize(design::kClientSize.Width, design::kClientSize.Height);
  setFont(ToQFont(design::kFont));
  SetColor(*this, design::kColor);
}

bool TQtDialogFrame::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) window_.Activated();
  return QDialog::event(e);
}

void TQtDialogFrame::closeEvent(QCloseEvent* e) {
  // A refusal from window_ ignores the event, so the dialog stays open.
  if (!window_.MayClose()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void TQtDialogFrame::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only while open: a closed dialog gets its normal state when "Settings" shows it again.
  if (event->type() == QEvent::WindowStateChange && isVisible() &&
      (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    QMetaObject::invokeMethod(
        this,
        [this] {
          // This runs queued, after the state change has finished. Visibility is checked again
          // because the dialog may have closed in between.
          if (isVisible()) BringToFront(*this);
        },
        Qt::QueuedConnection);
}

void TQtDialogFrame::showEvent(QShowEvent* event) {
  // Panel1 is found only while it is still a direct child. Once FitBodyToScreen has moved it into
  // a scroll area, the lookup fails, so fitting happens only once.
  if (auto* body = findChild<QWidget*>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly))
    FitBodyToScreen(*this, *body);
  QDialog::showEvent(event);
}

}  // namespace zelvo
