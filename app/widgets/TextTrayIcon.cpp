/*
 * Draws a short text onto a transparent square image for a tray icon, shows balloons cut to what
 * the system shows, and shows or hides the main window. It watches that window through an event
 * filter, so a minimise can hide it to the tray while minimizeToTray_ is on.
 */
#include "app/widgets/TextTrayIcon.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>
#include <climits>

#include "app/widgets/LineBreaks.h"
#include "app/widgets/WindowFlag.h"

namespace zelvo {
namespace {

// Indexed by TBalloonIcon's underlying value, so None, Info, Warning and Error map in this order.
constexpr auto kBalloonIcons = std::to_array<QSystemTrayIcon::MessageIcon>(
    {QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information, QSystemTrayIcon::Warning, QSystemTrayIcon::Critical});
static_assert(kBalloonIcons.size() == 4, "kBalloonIcons has a row too many or too few");

// Cuts to at most max UTF-16 units without splitting a surrogate pair.
QString Cut(const QString& s, int max) {
  if (s.size() <= max) return s;
  qsizetype n = max;
  // A high surrogate as the last kept unit would lose its low half, so it goes too: with max 63
  // and a high surrogate at index 62, 62 units are kept.
  if (n > 0 && s.at(n - 1).isHighSurrogate()) --n;
  return s.left(n);
}

}  // namespace

TBalloon MakeBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds) {
  // Widened before multiplying, so a large count cannot overflow int. Negative seconds give 0, and
  // 3 000 000 seconds (3e9 ms) is held at INT_MAX.
  const long long ms = std::clamp<long long>(static_cast<long long>(seconds) * 1000, 0, INT_MAX);
  return {Cut(title, kBalloonTitleMax), Cut(text, kBalloonTextMax), kBalloonIcons[static_cast<std::size_t>(icon)],
          static_cast<int>(ms)};
}

TTextTrayIcon::TTextTrayIcon(QWidget* mainWindow, QObject* parent) : QObject(parent), mainWindow_(mainWindow) {
  connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
    // Only a single click raises Click; double and context clicks do not.
    if (r == QSystemTrayIcon::Trigger) emit Click();
  });
  if (mainWindow_) mainWindow_->installEventFilter(this);
  Redraw();
}

void TTextTrayIcon::SetText(const QString& text) {
  text_ = text;
  Redraw();
}

void TTextTrayIcon::SetFont(const QFont& font) {
  font_ = font;
  Redraw();
}

void TTextTrayIcon::SetFontColor(TColor color) {
  fontColor_ = color;
  Redraw();
}

void TTextTrayIcon::SetPopupMenu(QMenu* menu) {
  menu_ = menu;
  tray_.setContextMenu(menu);
}

void TTextTrayIcon::Redraw() {
  QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setFont(font_);
    p.setPen(ColorFromValue(fontColor_));
    p.drawText(image.rect(), Qt::AlignCenter, text_);
  }
  image_ = image;
  tray_.setIcon(QIcon(QPixmap::fromImage(image_)));
}

void TTextTrayIcon::ShowBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds) {
  lastBalloon_ = MakeBalloon(title, text, icon, seconds);
  const TBalloon& b = lastBalloon_;
  tray_.showMessage(b.title, ShownLines(b.text), b.icon, b.timeoutMs);
}

void TTextTrayIcon::ShowMainWindow() {
  if (!mainWindow_) return;
  // Clearing only the minimised bit keeps a maximised state.
  if (mainWindow_->isMinimized()) mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
  mainWindow_->show();
  mainWindow_->raise();
  mainWindow_->activateWindow();
}

void TTextTrayIcon::HideMainWindow() {
  if (!mainWindow_) return;
  mainWindow_->hide();
  HideTaskbarButton();
}

void TTextTrayIcon::HideTaskbarButton() {
  // A tool window gets no taskbar entry from the window manager.
  if (mainWindow_) SetWindowFlagInPlace(*mainWindow_, Qt::Tool, true);
}

bool TTextTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mainWindow_ && event->type() == QEvent::WindowStateChange && minimizeToTray_ &&
      mainWindow_->isMinimized()) {
    // After the event: showing a window minimised sets the state first and shows it after.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // The window may have been restored or destroyed before this queued call runs, so both
          // are checked again.
          if (!mainWindow_ || !mainWindow_->isMinimized()) return;
          HideMainWindow();
          emit MinimizeToTrayDone();
        },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelvo
