#pragma once
// The main window on Win32: a WS_POPUP tool window with a 193 x 89 client area, its panel, gauges,
// labels and texts, the refresh timer, the tray icon with its menu, and its message boxes. The
// window logic attaches its handlers to these parts and answers the window's own events through
// TMainWindowEvents.

#include <functional>
#include <memory>

#include "app/toolkit/IMainWindowParts.h"
#include "app/win32/Win32Gauge.h"
#include "app/win32/Win32MessageBoxes.h"
#include "app/win32/Win32Panel.h"
#include "app/win32/Win32PopupMenu.h"
#include "app/win32/Win32Text.h"
#include "app/win32/Win32Timer.h"
#include "app/win32/Win32TopLevel.h"
#include "app/win32/Win32TrayIcon.h"

namespace zelvo::win32 {

// What the window asks the logic.
struct TMainWindowEvents {
  std::function<void()> Activated;
  // True lets the window close, which ends the program.
  std::function<bool()> CloseQuery;
  // True where a press in the client area drags the window.
  std::function<bool(TPoint)> BorderDragHitTest;
};

class TWin32MainFrame final : public TWin32TopLevel<IWindow> {
 public:
  TWin32MainFrame();
  void SetEvents(TMainWindowEvents events) { events_ = std::move(events); }
  void SetTray(TWin32TrayIcon* tray) { tray_ = tray; }

 protected:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Asks the logic; a window it lets close ends the message loop.
  void TryClose();

  TMainWindowEvents events_;
  TWin32TrayIcon* tray_ = nullptr;
};

class TWin32MainWindow final : public IMainWindowParts {
 public:
  TWin32MainWindow();
  ~TWin32MainWindow() override;

  void SetEvents(TMainWindowEvents events) { frame_.SetEvents(std::move(events)); }
  HWND Handle() const { return frame_.Handle(); }

  IWindow& Window() override { return frame_; }
  IPanel& Panel1() override { return *panel1_; }
  IGauge& Gauge1() override { return *gauge1_; }
  ILabel& Label1() override { return *label1_; }
  ILabel& Label2() override { return *label2_; }
  IGauge& Gauge2() override { return *gauge2_; }
  ITimer& Timer1() override { return timer1_; }
  IStaticText& StaticText2() override { return *staticText2_; }
  IStaticText& StaticText1() override { return *staticText1_; }
  IPopupMenu& PopupMenu1() override { return popupMenu1_; }
  IMenuItem& Restorewindow1() override { return restorewindow1_; }
  IMenuItem& Settings1() override { return settings1_; }
  IMenuItem& About1() override { return about1_; }
  IMenuItem& Stayontopofotherwindows1() override { return stayontopofotherwindows1_; }
  IMenuItem& Exit1() override { return exit1_; }
  ITextTrayIcon& TextTrayIcon1() override { return tray_; }
  IMessageBoxes& MessageBoxes() override { return boxes_; }

 private:
  void AddHint();

  UniqueFont windowFont_;
  UniqueFont labelFont_;
  UniqueFont textFont_;
  TWin32MainFrame frame_;
  std::unique_ptr<TWin32Panel> panel1_;
  std::unique_ptr<TWin32Gauge> gauge1_;
  std::unique_ptr<TWin32Text> label1_;
  std::unique_ptr<TWin32Text> label2_;
  std::unique_ptr<TWin32Gauge> gauge2_;
  TWin32Timer timer1_;
  std::unique_ptr<TWin32Text> staticText2_;
  std::unique_ptr<TWin32Text> staticText1_;
  TWin32TrayIcon tray_;
  TWin32PopupMenu popupMenu1_;
  TWin32MenuItem& restorewindow1_;
  TWin32MenuItem& settings1_;
  TWin32MenuItem& about1_;
  TWin32MenuItem& stayontopofotherwindows1_;
  TWin32MenuItem& exit1_;
  TWin32MessageBoxes boxes_;
  UniqueWindow hint_;
};

}  // namespace zelvo::win32
