#include "app/qt/DialogFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace zelvo {
namespace {

// Room for a title bar the window manager adds, before the dialog has been shown with one.
constexpr int kTitleAllowance = 32;
// The least of the body left to see.
constexpr int kMinBodyHeight = 60;

}  // namespace

void FitBodyToScreen(QDialog& dialog, QWidget& body) {
  if (body.parentWidget() != &dialog) return;  // fitted already
  QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect free = screen->availableGeometry();
  const int decoration = std::max(dialog.frameGeometry().height() - dialog.height(), kTitleAllowance);
  const int cut = dialog.height() + decoration - free.height();
  if (cut <= 0) return;
  const int bodyHeight = std::max(body.height() - cut, kMinBodyHeight);
  const int moved = body.height() - bodyHeight;
  const int bodyBottom = body.geometry().bottom();

  auto* area = new QScrollArea(&dialog);
  area->setObjectName(body.objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const int bar = area->verticalScrollBar()->sizeHint().width();
  area->setGeometry(body.x(), body.y(), body.width() + bar, bodyHeight);
  area->setWidget(&body);
  area->show();
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != area && child->y() > bodyBottom) child->move(child->x(), child->y() - moved);
  dialog.setFixedSize(dialog.width() + bar, dialog.height() - moved);
  // The frame inside the free area (move() places the frame), from its top if it still does not fit.
  const int top = free.top() + std::max(0, (free.height() - dialog.height() - decoration) / 2);
  dialog.move(free.left() + std::max(0, (free.width() - dialog.width()) / 2), top);
}

}  // namespace zelvo
