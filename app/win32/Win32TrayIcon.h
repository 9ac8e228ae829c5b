#pragma once
// The tray icon: a short outlined text drawn on a transparent small icon (16 x 16 at 96 dots per
// inch, the system's small-icon size elsewhere) through Shell_NotifyIcon, with
// its hint, balloons, click and menu, and the main window's hiding to the tray and coming back.

#include <functional>
#include <map>
#include <string>

#include "app/toolkit/ITextTrayIcon.h"
#include "app/win32/Win32Dpi.h"
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

// Black around a light text, white around a dark one, by the grey value the Linux build uses.
constexpr COLORREF TrayOutlineColor(COLORREF text) {
  const int grey = (GetRValue(text) * 11 + GetGValue(text) * 16 + GetBValue(text) * 5) / 32;
  return grey >= 128 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// The density at which the design's 16-pixel picture fills an icon of `pixels`: its font and
// outline grow with it.
constexpr unsigned TrayIconDpi(int pixels) {
  return static_cast<unsigned>(pixels) * kDesignDpi / ITextTrayIcon::IconSize;
}
// The outline's width around the text, one pixel at least.
constexpr int TrayOutlineWidth(int pixels) {
  const int width = Scaled(1, TrayIconDpi(pixels));
  return width < 1 ? 1 : width;
}

class TWin32TrayIcon final : public ITextTrayIcon {
 public:
  // `mainWindow` is the window shown and hidden; the text is drawn in `font`, scaled to an icon of
  // `iconPixels`.
  TWin32TrayIcon(HWND mainWindow, const TFontDesign& font, int iconPixels = SmallIconPixels());
  ~TWin32TrayIcon() override;
  TWin32TrayIcon(const TWin32TrayIcon&) = delete;
  TWin32TrayIcon& operator=(const TWin32TrayIcon&) = delete;

  // The hidden window the shell talks to; no modal window disables it, so the icon stays usable.
  HWND Handle() const { return window_.get(); }

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  TColor FontColor() const override { return fontColor_; }
  void SetFontColor(TColor color) override;
  std::string Hint() const override { return hint_; }
  void SetHint(const std::string& hint) override;
  void SetPopupMenu(IPopupMenu* menu) override { menu_ = menu; }
  bool MinimizeToTray() const override { return minimizeToTray_; }
  void SetMinimizeToTray(bool on) override { minimizeToTray_ = on; }
  bool IconVisible() const override { return visible_; }
  void SetIconVisible(bool visible) override;
  void ShowBalloon(const std::string& title, const std::string& text, TBalloonIcon icon, int seconds) override;
  void ShowMainWindow() override;
  void HideMainWindow() override;
  // The main window is a tool window: it never had a taskbar button.
  void HideTaskbarButton() override {}
  void OnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
  void OnMinimizeToTray(std::function<void()> handler) override { onMinimize_ = std::move(handler); }

  // The main window was minimised: hidden to the tray while minimise-to-tray is on.
  void MainWindowMinimized();

  // The icon's width and height.
  int IconPixels() const { return iconPixels_; }
  // The picture for `text` in the font colour, drawn once and kept while the colour stays.
  HICON IconFor(const std::string& text);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Adds or updates the icon, picture and hint, while it is visible.
  void Update();

  HWND mainWindow_;
  int iconPixels_;
  UniqueWindow window_;
  UniqueFont font_;
  std::string text_ = "?";
  std::string hint_;
  TColor fontColor_ = clWhite;
  IPopupMenu* menu_ = nullptr;
  bool minimizeToTray_ = false;
  bool visible_ = false;
  bool added_ = false;
  std::function<void()> onClick_;
  std::function<void()> onMinimize_;
  std::map<std::string, UniqueIcon> icons_;
  UINT taskbarCreated_;
};

}  // namespace zelvo::win32
