#pragma once
// The main window on Win32: a WS_POPUP tool window with a 193 x 89 client area (at 96 dots per
// inch; scaled to its monitor's density), its panel, gauges,
// labels and texts, the refresh timer, the tray icon with its menu, and its message boxes, as the
// parts the window logic drives. The window raises its own events (activation, closing, the
// border-drag hit test) to the handlers the logic sets.

#include "app/toolkit/MainWindowParts.h"
#include "app/toolkit/OwnedParts.h"
#include "app/win32/Win32DpiLayout.h"
#include "app/win32/Win32Gui.h"
#include "app/win32/Win32TopLevel.h"
#include "app/win32/Win32TrayIcon.h"

namespace zelvo::win32 {

class TWin32MainFrame final : public TWin32TopLevel<IWindow> {
 public:
  TWin32MainFrame();
  void SetTray(TWin32TrayIcon* tray) { tray_ = tray; }
  // The client area in the pixels of a monitor of `dpi` dots per inch.
  void ScaleTo(unsigned dpi);

 protected:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Asks the close query; a window it lets close ends the message loop.
  void TryClose();

  TWin32TrayIcon* tray_ = nullptr;
  unsigned dpi_ = 96;
};

class TWin32MainWindow final : public TMainWindowParts {
 public:
  TWin32MainWindow();
  ~TWin32MainWindow() override;

  HWND Handle() const { return frame_.Handle(); }

 private:
  // The window's hint over the frame and each of `parts`, as none of them has a hint of its own.
  void AddHint(const std::vector<HWND>& parts);

  TWin32MainFrame frame_;
  // The parts' places and fonts at the density of the frame's monitor.
  TDpiLayout layout_;
  // Every part but the window itself; each goes before the part it stands on.
  TOwnedParts parts_;
  UniqueWindow hint_;
};

}  // namespace zelvo::win32
