// Zelvo on Windows: processor load and free memory in a small window and the tray, on the
// system's own windows.

#include <exception>
#include <memory>

#include "app/ProcessorReadings.h"
#include "app/Unit1.h"
#include "app/win32/Win32MainWindow.h"
#include "app/win32/Win32SettingsDialog.h"
#include "app/win32/Win32WorkArea.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/LoadSampler.h"
#include "platform/windows/WindowsDataFolder.h"
#include "platform/windows/WindowsSingleInstance.h"
#include "sysinfo/GetArchitecture.h"

namespace {

// A later start for the same data folder asks the first monitor to come to the front: its
// window, or its settings dialog while that is open; a window hidden in the tray shows again. The
// first one does it itself, as Windows lets a window in the background take the foreground only
// from its own process once the caller has allowed it. The first one may still be starting, so
// its window is waited for a little.
UINT BringForwardMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"Zelvo.BringForward");
  return message;
}

void BringFirstForward(const zelvo::platform::TSingleInstance& instance) {
  HWND window = nullptr;
  for (int i = 0; i < 50 && (window = instance.FirstWindow()) == nullptr; ++i) ::Sleep(100);
  if (window == nullptr || !::IsWindow(window)) return;
  DWORD first = 0;
  ::GetWindowThreadProcessId(window, &first);
  ::AllowSetForegroundWindow(first);
  ::PostMessageW(window, BringForwardMessage(), 0, 0);
}

void ComeForward(HWND window) {
  if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
  if (!::IsWindowVisible(window)) ::ShowWindow(window, SW_SHOW);
  // The open settings dialog, not a hidden one that was once active: a hidden window cannot take
  // the foreground.
  HWND popup = ::GetLastActivePopup(window);
  ::SetForegroundWindow(popup != nullptr && ::IsWindowVisible(popup) ? popup : window);
}

}  // namespace

int main() {
  // Before anything reads the start folder: a start where the files could not stay (the system
  // folder, Program Files) keeps them in %APPDATA%\Zelvo.
  zelvo::platform::TSingleInstance instance(zelvo::platform::SettleDataFolder());
  if (!instance.First()) {
    BringFirstForward(instance);
    return 0;
  }

  // The modules start in this order and end in the reverse one.
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  zelvo::sysinfo::GetArchitecture();

  // The up-down buttons of the interval field and the window's hint; comctl32 5.8 on Windows XP
  // without a manifest knows these classes.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&controls);

  // The parts of both windows, then the logic on them, as on Linux.
  zelvo::win32::TWin32MainWindow mainWindow;
  zelvo::win32::TWin32SettingsDialog dialog(mainWindow.Handle());
  std::unique_ptr<zelvo::TForm1> form1;
  try {
    form1 = std::make_unique<zelvo::TForm1>(mainWindow, dialog, zelvo::MakeLibraryReadings(),
                                            zelvo::win32::MakeWin32WorkArea());
  } catch (const std::exception& e) {
    ::MessageBoxW(nullptr, zelvo::win32::WideLines(e.what()).c_str(), L"Zelvo", MB_OK | MB_ICONERROR);
    return 1;
  }
  mainWindow.Window().Show();
  instance.Publish(mainWindow.Handle());

  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == BringForwardMessage() && msg.hwnd == mainWindow.Handle()) {
      ComeForward(msg.hwnd);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
