// Zelvo: processor load and free memory in a small window and the tray.

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "app/MonitorSources.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/LoadSampler.h"
#include "sysinfo/GetArchitecture.h"

int main(int argc, char** argv) {
  // The modules start in this order and end in the reverse one.
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  zelvo::sysinfo::GetArchitecture();

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zelvo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zelvo"));
  // The window may be hidden in the tray while a dialog closes; only Exit ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

  std::unique_ptr<zelvo::TForm1> form1;
  try {
    form1 = std::make_unique<zelvo::TForm1>();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Zelvo"), QString::fromUtf8(e.what()));
    return 1;
  }
  zelvo::TForm2 form2(form1.get());
  zelvo::ConnectMonitorSources(*form1, form2);
  QObject::connect(form1.get(), &zelvo::TForm1::Closed, &app, [] { QCoreApplication::exit(0); });
  form1->show();
  return QApplication::exec();
}
