#include "app/qt/widgets/TextTrayIcon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <climits>

#include "app/qt/widgets/LineBreaks.h"
#include "app/qt/widgets/TaskbarButton.h"
#include "app/qt/widgets/WindowFlag.h"

namespace zelvo {
namespace {

constexpr auto kBalloonIcons = std::to_array<QSystemTrayIcon::MessageIcon>(
    {QSystemTrayIcon::NoIcon, QSystemTrayIcon::Information, QSystemTrayIcon::Warning, QSystemTrayIcon::Critical});
static_assert(kBalloonIcons.size() == 4, "kBalloonIcons has a row too many or too few");

// The tray shows at most the 101 percentages and "?"; a cache past this is emptied, not grown.
constexpr std::size_t kMaxCachedIcons = 128;

// Black around a light text, white around a dark one.
QColor OutlineColor(const QColor& text) { return qGray(text.rgb()) >= 128 ? QColor(Qt::black) : QColor(Qt::white); }

// The text in its colour over a one-pixel outline of the contrasting colour, so it reads on light
// and dark panels alike. Drawn at the icon's device pixels (a 16-pixel icon at 1.5 is 24 pixels
// across, its font and outline scaled alike), so a scaled desktop shows it crisp, not stretched.
// Whole pixels only: a smoothed edge would mix the two colours into a blur at this size.
QImage DrawText(const QString& text, QFont font, const QColor& color, int size, qreal ratio) {
  const int device = qRound(size * ratio);
  QImage image(device, device, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!text.isEmpty()) {
    font.setStyleStrategy(QFont::NoAntialias);
    if (font.pixelSize() > 0)
      font.setPixelSize(qRound(font.pixelSize() * ratio));
    else
      font.setPointSizeF(font.pointSizeF() * ratio);
    const int outline = std::max(1, qRound(ratio));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(OutlineColor(color));
    for (int dy = -outline; dy <= outline; dy += outline)
      for (int dx = -outline; dx <= outline; dx += outline)
        if (dx != 0 || dy != 0) p.drawText(image.rect().translated(dx, dy), Qt::AlignCenter, text);
    p.setPen(color);
    p.drawText(image.rect(), Qt::AlignCenter, text);
  }
  image.setDevicePixelRatio(ratio);
  return image;
}

// The scales a desktop commonly runs at, and every screen's own.
QList<qreal> IconRatios() {
  QList<qreal> ratios{1.0, 1.25, 1.5, 2.0};
  for (const QScreen* screen : QGuiApplication::screens())
    if (!ratios.contains(screen->devicePixelRatio())) ratios.append(screen->devicePixelRatio());
  return ratios;
}

// One picture for each scale; the tray picks the one for its icon's device size.
QIcon DrawIcon(const QString& text, const QFont& font, const QColor& color, int size) {
  QIcon icon;
  for (const qreal ratio : IconRatios()) icon.addPixmap(QPixmap::fromImage(DrawText(text, font, color, size, ratio)));
  return icon;
}

// Cuts to at most max UTF-16 units without splitting a surrogate pair.
QString Cut(const QString& s, int max) {
  if (s.size() <= max) return s;
  qsizetype n = max;
  if (n > 0 && s.at(n - 1).isHighSurrogate()) --n;
  return s.left(n);
}

}  // namespace

TBalloon MakeBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds) {
  const long long ms = std::clamp<long long>(static_cast<long long>(seconds) * 1000, 0, INT_MAX);
  return {Cut(title, kBalloonTitleMax), Cut(text, kBalloonTextMax), kBalloonIcons[static_cast<std::size_t>(icon)],
          static_cast<int>(ms)};
}

TTextTrayIcon::TTextTrayIcon(QWidget* mainWindow, QObject* parent) : QObject(parent), mainWindow_(mainWindow) {
  connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
    if (r == QSystemTrayIcon::Trigger) emit Click();
  });
  if (mainWindow_) mainWindow_->installEventFilter(this);
  fontKey_ = font_.key();
  Redraw();
}

void TTextTrayIcon::SetText(const QString& text) {
  text_ = text;
  Redraw();
}

void TTextTrayIcon::SetFont(const QFont& font) {
  font_ = font;
  // Built once a font: building it at every tick cost more than the rest of the tray's tick.
  fontKey_ = font_.key();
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
  const QColor color = ColorFromValue(fontColor_);
  if (!drawnAny_ || color.rgba() != drawnColor_ || fontKey_ != drawnFontKey_) {
    drawn_.clear();
    drawnColor_ = color.rgba();
    drawnFontKey_ = fontKey_;
  } else if (text_ == shownText_) {
    return;  // the same picture is showing
  }
  auto found = drawn_.find(text_);
  if (found == drawn_.end()) {
    if (drawn_.size() >= kMaxCachedIcons) drawn_.clear();
    QImage image = DrawText(text_, font_, color, IconSize, 1.0);
    QIcon icon = DrawIcon(text_, font_, color, IconSize);
    found = drawn_.emplace(text_, Drawn{std::move(image), std::move(icon)}).first;
    ++iconsDrawn_;
  }
  drawnAny_ = true;
  shownText_ = text_;
  image_ = found->second.image;
  tray_.setIcon(found->second.icon);
  ++iconsSent_;
}

QImage TTextTrayIcon::IconImageAt(qreal ratio) const {
  return DrawText(text_, font_, ColorFromValue(fontColor_), IconSize, ratio);
}

void TTextTrayIcon::ShowBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds) {
  lastBalloon_ = MakeBalloon(title, text, icon, seconds);
  const TBalloon& b = lastBalloon_;
  tray_.showMessage(b.title, ShownLines(b.text), b.icon, b.timeoutMs);
}

void TTextTrayIcon::ShowMainWindow() {
  if (!mainWindow_) return;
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
  if (!mainWindow_) return;
  // A utility window, which every desktop keeps out of its window list, and one that asks the
  // panels to leave it off the taskbar.
  KeepOffTaskbar(*mainWindow_);
  SetWindowFlagInPlace(*mainWindow_, Qt::Tool, true);
}

bool TTextTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mainWindow_ && event->type() == QEvent::WindowStateChange && minimizeToTray_ &&
      mainWindow_->isMinimized()) {
    // After the event: showing a window minimised sets the state first and shows it after.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!mainWindow_ || !mainWindow_->isMinimized()) return;
          if (!trayAvailable_()) {
            ShowMainWindow();
            return;
          }
          HideMainWindow();
          emit MinimizeToTrayDone();
        },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelvo
