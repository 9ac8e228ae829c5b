// Draws the main window offscreen with sample figures and saves it as a PNG:
//   zelvo-form-shot [file.png [scale [settings]]]   (default zelvo-form.png, scale 1)
// With "settings" it draws the settings dialog instead.

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/qt/QtMainWindow.h"
#include "app/qt/QtSettingsDialog.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("zelvo-form.png");

  zelvo::TQtMainWindow mainWindow;
  zelvo::TQtSettingsDialog dialog;
  mainWindow.StaticText1().SetCaption("Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz");
  mainWindow.StaticText2().SetCaption("Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)");
  // The gauges' sample loads, in the list's order.
  constexpr std::array kLoads{37, 81};
  const auto gauges = zelvo::PartsOf<zelvo::IGauge>(mainWindow);
  static_assert(gauges.size() == kLoads.size());
  for (std::size_t i = 0; i < gauges.size(); ++i) gauges[i]->SetProgress(kLoads[i]);
  const bool settings = argc > 3 && std::strcmp(argv[3], "settings") == 0;
  QPixmap shot = settings ? dialog.Frame().grab() : mainWindow.Frame().grab();
  const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  if (scale > 1) shot = shot.scaled(shot.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation);
  if (!shot.save(file)) {
    std::fprintf(stderr, "zelvo-form-shot: cannot write %s\n", qPrintable(file));
    return 1;
  }
  std::printf("%s\n", qPrintable(file));
  return 0;
}
