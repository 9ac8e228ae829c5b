#include "app/qt/TrayWatch.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace zelvo {
namespace {

constexpr char kNoTrayText[] = "No system tray was found: right-click this window for Zelvo's menu.";
// How often a missing tray host is looked for.
constexpr int kTrayPollMs = 2000;

// Every right click on the window or a part of it (the parts leave the event to their parent).
class TContextMenu final : public QObject {
 public:
  TContextMenu(QWidget& window, QMenu& menu) : QObject(&window), menu_(&menu) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu && menu_) {
      menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QMenu> menu_;
};

}  // namespace

void OfferMenuWithoutTray(QWidget& window, QMenu& menu) {
  window.installEventFilter(new TContextMenu(window, menu));
  if (QSystemTrayIcon::isSystemTrayAvailable()) return;
  std::fprintf(stderr, "zelvo: %s\n", kNoTrayText);
  const QString hint = window.toolTip();
  window.setToolTip(hint + QStringLiteral("\n") + QString::fromLatin1(kNoTrayText));
  auto* poll = new QTimer(&window);
  QObject::connect(poll, &QTimer::timeout, &window, [&window, poll, hint] {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    window.setToolTip(hint);
    poll->stop();
    poll->deleteLater();
  });
  poll->start(kTrayPollMs);
}

}  // namespace zelvo
