#pragma once
// A tray icon whose picture is a short text drawn on a transparent 16 x 16 image, with the
// operations the monitor needs on its main window.

#include <QFont>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include "app/widgets/ColorValue.h"

class QWidget;

namespace zelvo {

enum class TBalloonIcon { None, Info, Warning, Error };

// A balloon as handed to the system: title and text cut to what the system shows, time-out in ms.
struct TBalloon {
  QString title;
  QString text;
  QSystemTrayIcon::MessageIcon icon;
  int timeoutMs;
};

inline constexpr int kBalloonTitleMax = 63;
inline constexpr int kBalloonTextMax = 255;

TBalloon MakeBalloon(const QString& title, const QString& text, TBalloonIcon icon, int seconds);

class TTextTrayIcon : public QObject {
  Q_OBJECT

 public:
  static constexpr int IconSize = 16;

  explicit TTextTrayIcon(QWidget* mainWindow, QObject* parent = nullptr);

  QString Text() const { return text_; }
  // Redraws the icon every time, also when the text is the same, so a changed desktop palette
  // reaches a system-coloured text.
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
  bool IconVisible() const { return tray_.isVisible(); }
  void SetIconVisible(bool visible) { tray_.setVisible(visible); }

  // The picture the tray shows now.
  QImage IconImage() const { return image_; }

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
  void Redraw();

  QSystemTrayIcon tray_;
  QPointer<QWidget> mainWindow_;
  QPointer<QMenu> menu_;
  QString text_;
  QFont font_;
  TColor fontColor_ = clWhite;
  bool minimizeToTray_ = false;
  QImage image_;
  TBalloon lastBalloon_{{}, {}, QSystemTrayIcon::NoIcon, 0};
};

}  // namespace zelvo
