// The least any Qt 6 tray program costs: a tray icon with a menu and a 500 ms timer that sets its
// tooltip, nothing else. bench/compare measures Zelvo beside it.

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter(&picture).drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
  QSystemTrayIcon tray{QIcon(picture)};
  QMenu menu;
  menu.addAction(QStringLiteral("Exit"), &app, &QCoreApplication::quit);
  tray.setContextMenu(&menu);
  tray.show();
  QTimer timer;
  int ticks = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] { tray.setToolTip(QString::number(++ticks)); });
  timer.start(500);
  return QApplication::exec();
}
