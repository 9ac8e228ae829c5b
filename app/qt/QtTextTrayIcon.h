/*
 * Forwards tray icon calls to the text tray icon widget and turns its Click and MinimizeToTrayDone
 * signals into the handlers set by OnClick and OnMinimizeToTray. Each signal is connected once, in
 * the constructor, to a lambda that calls whatever handler is stored at that moment. A handler may
 * therefore be set or replaced later, and an empty one makes the signal do nothing.
 */
#pragma once
// The text tray icon widget as the window logic's tray icon.

#include <functional>

#include "app/qt/QtPopupMenu.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/toolkit/ITextTrayIcon.h"

namespace zelvo {

class TQtTextTrayIcon final : public ITextTrayIcon {
 public:
  // The handlers are declared before the connections, so they already exist, empty, when the
  // lambdas are connected.
  explicit TQtTextTrayIcon(TTextTrayIcon& icon)
      : icon_(icon),
        click_(QObject::connect(&icon, &TTextTrayIcon::Click,
                                [this] {
                                  if (onClick_) onClick_();
                                })),
        minimized_(QObject::connect(&icon, &TTextTrayIcon::MinimizeToTrayDone, [this] {
          if (onMinimize_) onMinimize_();
        })) {}
  // The lambdas capture this, so they are cut off before the object goes; the widget itself may
  // live on.
  ~TQtTextTrayIcon() override {
    QObject::disconnect(click_);
    QObject::disconnect(minimized_);
  }
  TQtTextTrayIcon(const TQtTextTrayIcon&) = delete;
  TQtTextTrayIcon& operator=(const TQtTextTrayIcon&) = delete;

  std::string Text() const override { return ToUtf8(icon_.Text()); }
  void SetText(const std::string& text) override { icon_.SetText(ToQString(text)); }
  TColor FontColor() const override { return icon_.FontColor(); }
  void SetFontColor(TColor color) override { icon_.SetFontColor(color); }
  std::string Hint() const override { return ToUtf8(icon_.Hint()); }
  void SetHint(const std::string& hint) override { icon_.SetHint(ToQString(hint)); }
  // Only a Qt menu can be the Qt icon's.
  void SetPopupMenu(IPopupMenu* menu) override {
    // Any other kind of menu, or null, clears the icon's menu.
    const auto* qtMenu = dynamic_cast<TQtPopupMenu*>(menu);
    icon_.SetPopupMenu(qtMenu ? &qtMenu->Menu() : nullptr);
  }
  bool MinimizeToTray() const override { return icon_.MinimizeToTray(); }
  void SetMinimizeToTray(bool on) override { icon_.SetMinimizeToTray(on); }
  bool IconVisible() const override { return icon_.IconVisible(); }
  void SetIconVisible(bool visible) override { icon_.SetIconVisible(visible); }
  void ShowBalloon(const std::string& title, const std::string& text, TBalloonIcon icon, int seconds) override {
    icon_.ShowBalloon(ToQString(title), ToQString(text), icon, seconds);
  }
  void ShowMainWindow() override { icon_.ShowMainWindow(); }
  void HideMainWindow() override { icon_.HideMainWindow(); }
  void HideTaskbarButton() override { icon_.HideTaskbarButton(); }
  // Replaces any earlier handler; the connected lambda picks it up at the next click.
  void OnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
  void OnMinimizeToTray(std::function<void()> handler) override { onMinimize_ = std::move(handler); }

 private:
  TTextTrayIcon& icon_;
  std::function<void()> onClick_;
  std::function<void()> onMinimize_;
  QMetaObject::Connection click_;
  QMetaObject::Connection minimized_;
};

}  // namespace zelvo
