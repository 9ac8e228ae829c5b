// Zelvo: processor load and free memory in a small window and the tray.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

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
