// Draws the main window offscreen with sample figures and saves it as a PNG:
//   zelvo-form-shot [file.png [scale [settings]]]   (default zelvo-form.png, scale 1)
// With "settings" it draws the settings dialog instead.

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/qt/QtForm1.h"
#include "app/qt/QtForm2.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/StaticText.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("zelvo-form.png");

  zelvo::TQtForm1 form;
  form.StaticText1->SetCaption(QStringLiteral("Intel(R) Core(TM) i5-2400 CPU @ 3.10GHz"));
  form.StaticText2->SetCaption(QStringLiteral("Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)"));
  form.Gauge1->SetProgress(37);
  form.Gauge2->SetProgress(81);
  const bool dialog = argc > 3 && std::strcmp(argv[3], "settings") == 0;
  QPixmap shot = dialog ? form.Form2->grab() : form.grab();
  const int scale = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  if (scale > 1) shot = shot.scaled(shot.size() * scale, Qt::KeepAspectRatio, Qt::FastTransformation);
  if (!shot.save(file)) {
    std::fprintf(stderr, "zelvo-form-shot: cannot write %s\n", qPrintable(file));
    return 1;
  }
  std::printf("%s\n", qPrintable(file));
  return 0;
}
