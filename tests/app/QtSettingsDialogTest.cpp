/*
 * Checks the Qt settings dialog that the fixture builds beside the main window: where each part
 * sits with its caption, the values and keyboard order its controls start with, that it opens
 * normal after being minimised, and that each control's signal reaches the logic and through it
 * the main window. The dialog is reached as the user reaches it, from the Settings command of the
 * shown, activated main window. Every action inside it is queued beforehand with WhenShown,
 * because it runs its own modal loop. Colour dialogs and the Save confirmation box are answered
 * the same way.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QColorDialog>
#include <QFrame>

#include "QtWindowsFixture.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/SpinEdit.h"
#include "app/qt/widgets/TaskbarButton.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo::test {
namespace {

using zelvo::testing::ReadWholeFile;

// Each helper arms WhenShown before the action that opens the window, since that action does not
// return while the window is open.
class QtSettingsDialog : public QtWindowsFixture {
 protected:
  // "Settings" from the tray menu of the shown, activated main window; `inDialog` runs while the
  // dialog is open.
  void OpenSettings(std::function<void(TQtDialogFrame*)> inDialog) {
    // Shown and activated first, as the program is before the tray menu is used. Flush then runs
    // what Qt posted meanwhile.
    form->show();
    Activate();
    Flush();
    // Armed before the trigger, which does not return while the dialog is open.
    WhenShown<TQtDialogFrame>(std::move(inDialog));
    Main<QAction>("Settings1")->trigger();
  }

  // Presses a colour button and confirms `pick` (cancels when invalid); returns the colour the
  // colour dialog opened on.
  static QColor PickWith(QPushButton* button, QColor pick) {
    QColor openedOn;
    WhenShown<QColorDialog>([&](QColorDialog* d) {
      // Read before any change, so it is the colour the dialog opened on.
      openedOn = d->currentColor();
      // An invalid colour means cancel: the dialog is rejected without its current colour being
      // changed.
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
  QString Save() {
    QString shown;
    QPointer<QTimer> waiting = WhenShown<QMessageBox>(
        [&](QMessageBox* box) {
          shown = box->text();
          box->accept();
        },
        IsInformationBox);
    Dialog<QPushButton>("Button7")->click();
    // If the timer is already gone, the QPointer is null and this does nothing. Otherwise deleting
    // it ends the wait, so a Save that showed no box returns an empty text instead of failing
    // later.
    delete waiting.data();
    return shown;
  }
};

// Positions are relative to each part's parent. An empty parent means the dialog itself.
TEST_F(QtSettingsDialog, PartsSitWhereTheyBelongWithTheirCaptions) {
  TQtDialogFrame& form2 = *this->form2;
  const struct {
    const char* name;
    QPoint at;
    QSize size;  // empty: the part's own size
    const char* caption;
    const char* parent;
  } cases[] = {
      {"Panel1", {0, 0}, {225, 433}, "", ""},
      {"SpinEdit1", {80, 8}, {73, 22}, "", "Panel1"},
      {"Label1", {8, 12}, {}, "Refresh every ", "Panel1"},
      {"Label2", {160, 12}, {}, "miliseconds", "Panel1"},
      {"Button1", {8, 116}, {209, 25}, "Text color - Main window", "Panel1"},
      {"Button2", {8, 148}, {209, 25}, "Background color - Main window", "Panel1"},
      {"Button3", {8, 180}, {209, 25}, "Text color - Labers", "Panel1"},
      {"Button5", {8, 212}, {209, 25}, "Background color - Gauges", "Panel1"},
      {"Button6", {8, 244}, {209, 25}, "Progress color - Gauges", "Panel1"},
      {"CheckBox2", {8, 40}, {}, "Show bevels", "Panel1"},
      {"CheckBox3", {8, 64}, {}, "Show gauge borders", "Panel1"},
      {"RadioButton1", {8, 318}, {}, "On icon click - Show balloon hint", "Panel1"},
      {"RadioButton2", {8, 336}, {}, "On icon click - Show/Hide window", "Panel1"},
      {"Button7", {32, 440}, {75, 25}, "Save", ""},
      {"Button4", {112, 440}, {75, 25}, "Abort", ""},
      {"Button8", {8, 278}, {209, 25}, "Text color - System tray Icon", "Panel1"},
      {"Panel2", {7, 366}, {209, 57}, "", "Panel1"},
      {"Label3",
       {8, 8},
       {193, 41},
       "Hint: Click the outer border of the window and drag it into your favorite position!",
       "Panel2"},
      {"CheckBox1", {8, 88}, {}, "Stay on top", "Panel1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = form2.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), c.at);
    if (!c.size.isEmpty()) {
      EXPECT_EQ(w->size(), c.size);
    }
    const QString parent = QString::fromLatin1(c.parent);
    // The dialog's own children compare as an empty parent name, matching the cases' "".
    EXPECT_EQ(w->parentWidget() == &form2 ? QString() : w->parentWidget()->objectName(), parent);
    QString caption;
    // Buttons, check boxes and radio buttons give their text through QAbstractButton, labels
    // through QLabel, and anything else compares as an empty caption.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
    EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    // Every part shows its caption whole.
    if (!caption.isEmpty() && !qobject_cast<QLabel*>(w)) {
      EXPECT_LT(w->fontMetrics().horizontalAdvance(caption), w->width());
    }
  }
  // A height of 469 leaves room under Save and Abort, whose bottom edge is at 440 + 25 = 465.
  EXPECT_EQ(form2.size(), QSize(225, 469));
  EXPECT_EQ(form2.windowTitle(), QStringLiteral("Zelvo - Settings"));
  // The title bar offers no system menu and no close, minimise or maximise button.
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // Built hidden; the tests open it through Settings.
  EXPECT_FALSE(form2.isVisible());
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(KeptOffTaskbar(form2));
}

TEST_F(QtSettingsDialog, ControlsStartWithTheirDesignValues) {
  EXPECT_EQ(Dialog<TSpinEdit>("SpinEdit1")->Value(), 100);
  EXPECT_TRUE(Dialog<QCheckBox>("CheckBox2")->isChecked());
  EXPECT_TRUE(Dialog<QCheckBox>("CheckBox3")->isChecked());
  EXPECT_FALSE(Dialog<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_TRUE(Dialog<QRadioButton>("RadioButton1")->isChecked());
  EXPECT_FALSE(Dialog<QRadioButton>("RadioButton2")->isChecked());
  // The two radio buttons form one exclusive group: checking the second unchecks the first.
  Dialog<QRadioButton>("RadioButton2")->setChecked(true);
  EXPECT_FALSE(Dialog<QRadioButton>("RadioButton1")->isChecked());
  for (QPushButton* b : {Dialog<QPushButton>("Button7"), Dialog<QPushButton>("Button4")}) {
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  EXPECT_TRUE(Dialog<QLabel>("Label3")->wordWrap());

  // Keyboard order within the panel, then Save and Abort.
  QList<QWidget*> order;
  for (const char* name : {"SpinEdit1", "Button1", "Button2", "Button3", "Button5", "Button6", "CheckBox2", "CheckBox3",
                           "RadioButton1", "RadioButton2", "Button8", "CheckBox1", "Button7", "Button4"})
    order << Dialog<QWidget>(name);
  // Walks the focus chain on from each listed widget, skipping widgets that take no focus and
  // widgets not in the list, and expects to reach the next listed one.
  for (qsizetype i = 1; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]->objectName().toStdString());
    QWidget* next = order[i - 1]->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || !order.contains(next)) next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i]);
  }
}

TEST_F(QtSettingsDialog, ShowsNormalEvenAfterAWindowManagerMinimisedIt) {
  // Minimised while open: it comes back by itself; left minimised while closed: it opens normal.
  form2->setWindowState(Qt::WindowMinimized);
  // Starts at WindowMinimized, so a callback that never ran also fails the final check.
  Qt::WindowStates shownWith = Qt::WindowMinimized;
  OpenSettings([&](TQtDialogFrame* shown) {
    shownWith = shown->windowState();
    shown->setWindowState(Qt::WindowMaximized);
    Flush();
    // Flush lets the dialog react to the state change before it is checked.
    EXPECT_FALSE(shown->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    Dialog<QPushButton>("Button4")->click();
  });
  EXPECT_FALSE(shownWith & Qt::WindowMinimized);
}

// Each control's Qt signal reaches its handler: Qt's colour dialog opens on the last pick and its
// colour comes back as the logic's value; the boxes, the radio buttons, Save and Abort.
TEST_F(QtSettingsDialog, ItsControlsReachTheLogic) {
  const QColor red(255, 0, 0);
  // Red 255, 0, 0 in 0x00BBGGRR order puts 0xFF in the lowest byte.
  const TColor redValue = 0x0000FF;  // 0x00BBGGRR
  QColor firstOpenedOn, secondOpenedOn;
  OpenSettings([&](TQtDialogFrame*) {
    firstOpenedOn = PickWith(Dialog<QPushButton>("Button5"), red);
    secondOpenedOn = PickWith(Dialog<QPushButton>("Button8"), QColor());  // cancelled
    Dialog<QCheckBox>("CheckBox3")->click();
    Dialog<QRadioButton>("RadioButton2")->click();
    Dialog<QPushButton>("Button4")->click();
  });
  // No pick had been made yet, so the dialog opens on black, not on the gauges' white background.
  EXPECT_EQ(firstOpenedOn, QColor(Qt::black));
  // The second colour dialog, for another button, opens on the red just picked, so it starts from
  // the last pick and not from that button's current colour.
  EXPECT_EQ(secondOpenedOn, red);
  EXPECT_EQ(Main<TGauge>("Gauge1")->BackColor(), redValue);
  // The cancelled pick leaves the tray text colour white.
  EXPECT_EQ(Main<TTextTrayIcon>("TextTrayIcon1")->FontColor(), clWhite);
  // CheckBox3 starts checked, so one click unchecks it and the gauges lose their border.
  EXPECT_EQ(Main<TGauge>("Gauge2")->BorderStyle(), TGaugeBorder::None);
  EXPECT_FALSE(form2->isVisible());
  EXPECT_TRUE(data.Names().empty());  // Abort saves nothing

  emit Main<TTextTrayIcon>("TextTrayIcon1")->Click();  // the radio button's choice counts
  Flush();
  // With RadioButton2 chosen, the click hides the main window instead of showing a balloon.
  EXPECT_FALSE(form->isVisible());

  QString confirmation;
  OpenSettings([&](TQtDialogFrame*) {
    // The new interval is typed into the spin edit as text.
    Dialog<TSpinEdit>("SpinEdit1")->SetText(QStringLiteral("250"));
    confirmation = Save();
  });
  EXPECT_EQ(confirmation, QStringLiteral("Settings saved!"));
  // The interval is the first line of settings.ini, ended with CR LF.
  EXPECT_EQ(ReadWholeFile(DataFile("settings.ini")).substr(0, 5), "250\r\n");
  // Save also applies the new interval to the main window's running timer.
  EXPECT_EQ(Main<TTimer>("Timer1")->Interval(), 250u);
  EXPECT_FALSE(form2->isVisible());
}

}  // namespace
}  // namespace zelvo::test
