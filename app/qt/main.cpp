// Zelvo: processor load and free memory in a small window and the tray.

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "Version.h"
#include "app/ProcessorReadings.h"
#include "app/Unit1.h"
#include "app/qt/DialogDecorations.h"
#include "app/qt/EndOfSession.h"
#include "app/qt/QtMainWindow.h"
#include "app/qt/QtScreenWorkArea.h"
#include "app/qt/QtSettingsDialog.h"
#include "app/qt/QtWindow.h"
#include "app/qt/SingleInstance.h"
#include "app/qt/TrayWatch.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/LoadSampler.h"
#include "platform/StandardDescriptors.h"
#include "sysinfo/GetArchitecture.h"

int main(int argc, char** argv) {
  zelvo::platform::OpenClosedStandardDescriptors();
  // Answered before Qt starts, so they need no display and never start the monitor.
  if (argc == 2 && std::string_view(argv[1]) == "--version")
    return std::printf("zelvo " ZELVO_VERSION "\n") < 0 ? 1 : 0;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
    return std::printf(
               "Usage: zelvo [--help | --version]\n"
               "Shows the processor's load and the free memory in a small window and the tray.\n"
               "Keeps settings.ini and position.ini in the folder it starts in (zelvo-start uses\n"
               "$XDG_DATA_HOME/zelvo). A second start on the same folder brings the first\n"
               "one's window forward and ends.\n") < 0
               ? 1
               : 0;
  // The modules start in this order and end in the reverse one.
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  zelvo::sysinfo::GetArchitecture();

  // A Wayland session with XWayland: the X11 road places the window and keeps it off the
  // taskbar, which Wayland leaves to the compositor.
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  // A window this small sends its few kilobytes a repaint faster through the X connection than
  // through shared memory, whose every flush waits for the server to answer before the next paint.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  if (zelvo::PositionHidden())
    std::fprintf(stderr,
                 "zelvo: on Wayland the compositor places the window and may show it on the taskbar; "
                 "its place is not saved. Run with XWayland (DISPLAY set) to keep both.\n");
  // Only the name: a display name would be appended to every window's caption.
  QApplication::setApplicationName(QStringLiteral("zelvo"));
  // The window may be hidden in the tray while a dialog closes; only Exit ends the program.
  QApplication::setQuitOnLastWindowClosed(false);
  zelvo::DecorateDialogs(app);

  // The data folder is the start folder; a second monitor on it brings the first forward.
  std::error_code noFolder;
  const std::filesystem::path folder = std::filesystem::current_path(noFolder);
  zelvo::TSingleInstance instance(noFolder ? std::filesystem::path() : folder);
  if (instance.OtherRuns()) return 0;

  // The parts of both windows, then the logic on them, as on Windows.
  zelvo::TQtMainWindow mainWindow;
  zelvo::TQtSettingsDialog dialog;
  std::unique_ptr<zelvo::TForm1> form1;
  try {
    form1 =
        std::make_unique<zelvo::TForm1>(mainWindow, dialog, zelvo::MakeLibraryReadings(), zelvo::MakeScreenWorkArea());
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Zelvo"), QString::fromUtf8(e.what()));
    return 1;
  }
  QObject::connect(&mainWindow.Frame(), &zelvo::TQtMainFrame::Closed, &app, [] { QCoreApplication::exit(0); });
  QObject::connect(&instance, &zelvo::TSingleInstance::RaiseAsked, &mainWindow.Frame(), [&form1, &mainWindow] {
    form1->Restorewindow1Click();
    mainWindow.Window().BringToFront();
  });
  if (auto* menu = mainWindow.Frame().findChild<QMenu*>(QStringLiteral("PopupMenu1")))
    zelvo::OfferMenuWithoutTray(mainWindow.Frame(), *menu);
  zelvo::TEndOfSession endOfSession([&mainWindow] { mainWindow.Window().Close(); });
  mainWindow.Window().Show();
  return QApplication::exec();
}
