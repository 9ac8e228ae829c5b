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
#include "sysinfo/GetArchitecture.h"

int main() {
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

  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
