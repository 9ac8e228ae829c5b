/*
 * Works out where the main window may go. The primary screen above a taskbar lying along the
 * bottom comes first, then the system work area, and in the all-monitors list each monitor's work
 * area with the primary first. A failed lookup falls back to the whole primary screen.
 */
#include "app/win32/Win32WorkArea.h"

#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {
namespace {

TRect FromRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

TRect PrimaryScreen() { return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

TRect SystemWorkArea() {
  RECT r;
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) return PrimaryScreen();
  return FromRect(r);
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose information cannot be read is skipped, and enumeration goes on.
  if (!::GetMonitorInfoW(monitor, &info)) return TRUE;
  auto& areas = *reinterpret_cast<std::vector<TRect>*>(data);
  const TRect area = FromRect(info.rcWork);
  // The primary monitor's area is inserted at the front, whatever order the monitors come in.
  if (info.dwFlags & MONITORINFOF_PRIMARY)
    areas.insert(areas.begin(), area);
  else
    areas.push_back(area);
  return TRUE;
}

class TWin32WorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  TRect AvailableGeometry() override {
    const TRect screen = PrimaryScreen();
    // Zero screen metrics give an empty area rather than a guess.
    if (screen.IsEmpty()) return {};
    if (HWND taskbar = ::FindWindowW(L"Shell_TrayWnd", nullptr)) {
      RECT r;
      if (::GetWindowRect(taskbar, &r)) {
        const TRect above = AboveTaskbar(screen, FromRect(r));
        if (!above.IsEmpty()) return above;
      }
    }
    return SystemWorkArea();
  }

  std::vector<TRect> AllAvailableGeometries() override {
    std::vector<TRect> areas;
    ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&areas));
    // When enumeration yields nothing, the list still holds one area.
    if (areas.empty()) areas.push_back(SystemWorkArea());
    return areas;
  }
};

}  // namespace

TRect AboveTaskbar(const TRect& screen, const TRect& taskbar) {
  // For a 1920 x 1080 screen at 0,0 and a taskbar at 0,1040 of 1920 x 40, the result is
  // 0,0,1920,1040. A side taskbar 60 wide, or one at the top with Top 0, gives empty.
  const bool alongBottom = taskbar.Width >= screen.Width && taskbar.Top > screen.Top &&
                           taskbar.Top + taskbar.Height >= screen.Top + screen.Height;
  if (!alongBottom) return {};
  return {screen.Left, screen.Top, screen.Width, screen.Height - taskbar.Height};
}

Ref<IWorkArea> MakeWin32WorkArea() { return Make<IWorkArea, TWin32WorkArea>(); }

}  // namespace zelvo::win32
