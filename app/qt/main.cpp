// Zelvo: processor load and free memory in a small window and the tray.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

#include "Version.h"
#include "app/ProcessorReadings.h"
#include "app/Unit1.h"
#include "app/qt/EndOfSession.h"
#include "app/qt/QtMainWindow.h"
#include "app/qt/QtScreenWorkArea.h"
#include "app/qt/QtSettingsDialog.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/LoadSampler.h"
#include "sysinfo/GetArchitecture.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so they need no display and never start the monitor.
  if (argc == 2 && std::string_view(argv[1]) == "--version")
    return std::printf("zelvo " ZELVO_VERSION "\n") < 0 ? 1 : 0;
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
    return std::printf(
               "Usage: zelvo [--help | --version]\n"
               "Shows the processor's load and the free memory in a small window and the tray.\n"
               "Keeps settings.ini and position.ini in the folder it starts in (zelvo-start uses\n"
               "$XDG_DATA_HOME/zelvo).\n") < 0
               ? 1
               : 0;
  // The modules start in this order and end in the reverse one.
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  zelvo::sysinfo::GetArchitecture();

  QApplication app(argc, argv);
  // Only the name: a display name would be appended to every window's caption.
  QApplication::setApplicationName(QStringLiteral("zelvo"));
  // The window may be hidden in the tray while a dialog closes; only Exit ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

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
  zelvo::TEndOfSession endOfSession([&mainWindow] { mainWindow.Window().Close(); });
  mainWindow.Window().Show();
  return QApplication::exec();
}
