// Zelvo: processor load and free memory in a small window and the tray.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "app/Unit1.h"
#include "app/qt/EndOfSession.h"
#include "app/qt/QtForm1.h"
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

  // The main window builds the settings dialog after itself.
  std::unique_ptr<zelvo::TQtForm1> form1;
  try {
    form1 = std::make_unique<zelvo::TQtForm1>();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Zelvo"), QString::fromUtf8(e.what()));
    return 1;
  }
  QObject::connect(form1.get(), &zelvo::TQtForm1::Closed, &app, [] { QCoreApplication::exit(0); });
  zelvo::TEndOfSession endOfSession([&form1] { form1->Logic().Exit1Click(); });
  form1->show();
  return QApplication::exec();
}
