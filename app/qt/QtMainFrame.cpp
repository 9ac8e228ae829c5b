/*
 * The main window's frameless widget, sized, coloured and titled from the main_window design. Qt
 * events are handed to its TQtWindow: activation, a close that MayClose can refuse, and left
 * presses where DragsAt agrees. A press starts the window manager's move, or manual tracking when
 * that fails. Closed is emitted after a close goes through.
 */
#include "app/qt/QtMainFrame.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

#include "app/design/MainWindowDesign.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo {
namespace design = main_window;

TQtMainFrame::TQtMainFrame() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(FromLatin1(design::kTitle));
  setFixedSize(design::kClientSize.Width, design::kClientSize.Height);
  setFont(ToQFont(design::kWindowFont));
  SetColor(*this, design::kWindowColor);
  setToolTip(FromLatin1(design::kHint));
}

bool TQtMainFrame::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) window_.Activated();
  return QWidget::event(e);
}

void TQtMainFrame::closeEvent(QCloseEvent* e) {
  // A refusal ignores the event, so the window stays open and Closed is not emitted.
  if (!window_.MayClose()) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
  emit Closed();
}

void TQtMainFrame::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only the first show activates the window.
  if (!shown_) {
    shown_ = true;
    activateWindow();
  }
}

void TQtMainFrame::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !window_.DragsAt(ToPoint(e->position().toPoint()))) {
    QWidget::mousePressEvent(e);
    return;
  }
  e->accept();
  // When the system move fails, later mouse moves keep the press's offset from the window's
  // corner.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  dragOffset_ = e->globalPosition().toPoint() - pos();
}

void TQtMainFrame::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) {
    QWidget::mouseMoveEvent(e);
    return;
  }
  move(e->globalPosition().toPoint() - dragOffset_);
}

void TQtMainFrame::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_ && e->button() == Qt::LeftButton) dragging_ = false;
  QWidget::mouseReleaseEvent(e);
}

}  // namespace zelvo
