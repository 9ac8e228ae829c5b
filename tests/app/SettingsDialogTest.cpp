// The settings dialog's handlers, shown from the tray menu as the user would.

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "MonitorFixture.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/SpinEdit.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo::test {
namespace {

using zelvo::testing::ReadWholeFile;

class SettingsDialog : public MonitorFixture {
 protected:
  void SetUp() override {
    Start(1, {{25}});
    form1->show();
    Activate();
    Flush();
  }

  // "Settings" from the tray menu; `inDialog` runs while the dialog is open.
  void OpenSettings(std::function<void(TQtForm2*)> inDialog) {
    WhenShown<TQtForm2>(std::move(inDialog));
    form1->Settings1->trigger();
  }

  // Presses a colour button and confirms `pick` (cancels when invalid); returns the colour the
  // colour dialog opened on.
  static QColor PickWith(QPushButton* button, QColor pick) {
    QColor openedOn;
    WhenShown<QColorDialog>([&](QColorDialog* d) {
      openedOn = d->currentColor();
      if (!pick.isValid()) {
        d->reject();
        return;
      }
      d->setCurrentColor(pick);
      d->accept();
    });
    button->click();
    return openedOn;
  }

  // Presses Save and confirms the information box; returns its text, empty when none showed.
  static QString Save(TQtForm2* dialog) {
    QString shown;
    QPointer<QTimer> waiting = WhenShown<QMessageBox>(
        [&](QMessageBox* box) {
          shown = box->text();
          box->accept();
        },
        IsInformationBox);
    dialog->Button7->click();
    delete waiting.data();
    return shown;
  }
};

TEST_F(SettingsDialog, ShowsNormalEvenAfterAWindowManagerMinimisedIt) {
  // Minimised while open: it comes back by itself; left minimised while closed: it opens normal.
  form2->setWindowState(Qt::WindowMinimized);
  Qt::WindowStates shownWith = Qt::WindowMinimized;
  OpenSettings([&](TQtForm2* dialog) {
    shownWith = dialog->windowState();
    dialog->setWindowState(Qt::WindowMaximized);
    Flush();
    EXPECT_FALSE(dialog->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    dialog->Button4->click();
  });
  EXPECT_FALSE(shownWith & Qt::WindowMinimized);
}

// Each control's Qt signal reaches its handler: Qt's colour dialog opens on the last pick and its
// colour comes back as the logic's value; the boxes, the radio buttons, Save and Abort.
TEST_F(SettingsDialog, ItsControlsReachTheLogic) {
  const QColor red(255, 0, 0);
  const TColor redValue = 0x0000FF;  // 0x00BBGGRR
  QColor firstOpenedOn, secondOpenedOn;
  OpenSettings([&](TQtForm2* dialog) {
    firstOpenedOn = PickWith(dialog->Button5, red);
    secondOpenedOn = PickWith(dialog->Button8, QColor());  // cancelled
    dialog->CheckBox3->click();
    dialog->RadioButton2->click();
    dialog->Button4->click();
  });
  EXPECT_EQ(firstOpenedOn, QColor(Qt::black));
  EXPECT_EQ(secondOpenedOn, red);
  EXPECT_EQ(form1->Gauge1->BackColor(), redValue);
  EXPECT_EQ(form1->TextTrayIcon1->FontColor(), clWhite);
  EXPECT_EQ(form1->Gauge2->BorderStyle(), TGaugeBorder::None);
  EXPECT_FALSE(form2->isVisible());
  EXPECT_TRUE(data.Names().empty());  // Abort saves nothing

  emit form1->TextTrayIcon1->Click();  // the radio button's choice counts
  Flush();
  EXPECT_FALSE(form1->isVisible());

  QString confirmation;
  OpenSettings([&](TQtForm2* dialog) {
    dialog->SpinEdit1->SetText(QStringLiteral("250"));
    confirmation = Save(dialog);
  });
  EXPECT_EQ(confirmation, QStringLiteral("Settings saved!"));
  EXPECT_EQ(ReadWholeFile(DataFile("settings.ini")).substr(0, 5), "250\r\n");
  EXPECT_EQ(form1->Timer1->Interval(), 250u);
  EXPECT_FALSE(form2->isVisible());
}

}  // namespace
}  // namespace zelvo::test
