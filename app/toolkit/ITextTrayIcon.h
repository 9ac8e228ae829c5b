#pragma once
// A tray icon whose picture is a short text drawn on a transparent 16 x 16 image, with the
// operations the monitor needs on its main window.

#include <functional>
#include <string>

#include "app/settings/Color.h"

namespace zelvo {

class IPopupMenu;

enum class TBalloonIcon { None, Info, Warning, Error };

inline constexpr int kBalloonTitleMax = 63;
inline constexpr int kBalloonTextMax = 255;

class ITextTrayIcon {
 public:
  static constexpr int IconSize = 16;

  virtual ~ITextTrayIcon() = default;

  // UTF-8. Redraws the icon when the picture changes.
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual TColor FontColor() const = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual std::string Hint() const = 0;
  virtual void SetHint(const std::string& hint) = 0;
  // The menu a right click opens; null for none.
  virtual void SetPopupMenu(IPopupMenu* menu) = 0;
  // While on, minimising the main window hides it to the tray and then runs the
  // minimise-to-tray handler.
  virtual bool MinimizeToTray() const = 0;
  virtual void SetMinimizeToTray(bool on) = 0;
  virtual bool IconVisible() const = 0;
  virtual void SetIconVisible(bool visible) = 0;

  // Title cut to kBalloonTitleMax characters, text to kBalloonTextMax; a carriage return breaks a
  // line. A later balloon replaces an earlier one.
  virtual void ShowBalloon(const std::string& title, const std::string& text, TBalloonIcon icon, int seconds) = 0;

  // Restores a minimised main window, shows it and brings the program to the front.
  virtual void ShowMainWindow() = 0;
  // Hides the main window and its taskbar button.
  virtual void HideMainWindow() = 0;
  // The main window keeps no button on the taskbar.
  virtual void HideTaskbarButton() = 0;

  // A left click on the icon.
  virtual void OnClick(std::function<void()> handler) = 0;
  // After a minimised main window has been hidden to the tray.
  virtual void OnMinimizeToTray(std::function<void()> handler) = 0;
};

}  // namespace zelvo
