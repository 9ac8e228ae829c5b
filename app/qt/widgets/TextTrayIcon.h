#pragma once
// A tray icon whose picture is a short text drawn on a transparent 16 x 16 image, with the
// operations the monitor needs on its main window. The picture is drawn and handed to the tray host
// only when what it shows changes: tray hosts keep what every new icon costs (issue: private memory
// grew by 1.6 kB a tick while a new icon was set each tick).

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>
#include <map>

#include "app/qt/widgets/ColorValue.h"
#include "app/toolkit/ITextTrayIcon.h"

class QWidget;

namespace zelvo {

// A balloon as handed to the system: title and text cut to what the system shows, time-out in ms.
struct TBalloon {
  QString title;
  QString text;
  QSystemTrayIcon::MessageIcon icon;
  int timeoutMs;
};

TBalloon MakeBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds);

class TTextTrayIcon : public QObject {
  Q_OBJECT

 public:
  static constexpr int IconSize = 16;

  explicit TTextTrayIcon(QWidget* mainWindow, QObject* parent = nullptr);

  QString Text() const { return text_; }
  // Takes the text every time; draws and sends the icon only when the picture changes (a new text,
  // or a system-coloured text whose desktop colour changed since).
  void SetText(const QString& text);
  QFont Font() const { return font_; }
  void SetFont(const QFont& font);
  TColor FontColor() const { return fontColor_; }
  void SetFontColor(TColor color);
  QString Hint() const { return tray_.toolTip(); }
  void SetHint(const QString& hint) { tray_.setToolTip(hint); }
  QMenu* PopupMenu() const { return menu_; }
  void SetPopupMenu(QMenu* menu);
  bool MinimizeToTray() const { return minimizeToTray_; }
  void SetMinimizeToTray(bool on) { minimizeToTray_ = on; }
  // Asked at each minimise whether a tray host is there to take the window; without one the window
  // stays up, since off the taskbar a minimised window could not be got back. Tests stand in for it.
  void SetTrayAvailable(std::function<bool()> available) { trayAvailable_ = std::move(available); }
  bool IconVisible() const { return tray_.isVisible(); }
  void SetIconVisible(bool visible) { tray_.setVisible(visible); }

  // The picture the tray shows now.
  QImage IconImage() const { return image_; }
  // The picture as drawn for a screen of that many device pixels a pixel.
  QImage IconImageAt(qreal ratio) const;
  // How many times a picture was handed to the tray host.
  int IconsSent() const { return iconsSent_; }
  // How many pictures were drawn; each text is drawn once while font and colour stay.
  int IconsDrawn() const { return iconsDrawn_; }

  // A later balloon replaces an earlier one.
  void ShowBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds);
  // The balloon shown last, as handed to the system (before its line breaks were translated);
  // empty title and text before the first.
  const TBalloon& LastBalloon() const { return lastBalloon_; }

  // Restores a minimised main window, shows it and brings it to the front.
  void ShowMainWindow();
  // Hides the main window and its taskbar button.
  void HideMainWindow();
  // The main window keeps no button on the taskbar.
  void HideTaskbarButton();

 signals:
  void Click();
  // Raised after a minimised main window has been hidden to the tray.
  void MinimizeToTrayDone();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the picture for the current text, font and colour, drawing it only when it is not in the
  // cache; a new font or colour empties the cache.
  void Redraw();

  struct Drawn {
    QImage image;
    QIcon icon;
  };

  QSystemTrayIcon tray_;
  QPointer<QWidget> mainWindow_;
  QPointer<QMenu> menu_;
  QString text_;
  QFont font_;
  QString fontKey_;  // font_'s
  TColor fontColor_ = clWhite;
  bool minimizeToTray_ = false;
  std::function<bool()> trayAvailable_ = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
  QImage image_;
  // What the pictures in the cache were drawn with; a system colour is compared as shown.
  QString drawnFontKey_;
  QRgb drawnColor_ = 0;
  bool drawnAny_ = false;
  QString shownText_;
  std::map<QString, Drawn> drawn_;
  int iconsSent_ = 0;
  int iconsDrawn_ = 0;
  TBalloon lastBalloon_{{}, {}, QSystemTrayIcon::NoIcon, 0};
};

}  // namespace zelvo
