// The tray icon's click, the menu commands and closing the main window.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "QtWindowsFixture.h"
#include "app/Credits.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"

namespace zelvo::test {
namespace {

using zelvo::testing::ReadWholeFile;

class QtTrayAndMenu : public QtWindowsFixture {
 protected:
  void SetUp() override {
    form->show();
    Activate();
    Flush();
  }
  void Click() { emit Main<TTextTrayIcon>("TextTrayIcon1")->Click(); }
};

// Minimising hides the window to the tray and tells the logic; the icon's click and "Restore
// window" reach it.
TEST_F(QtTrayAndMenu, MinimisingTheIconsClickAndRestoreWindowReachTheLogic) {
  // A tray host to hide into; the offscreen platform has none.
  Main<TTextTrayIcon>("TextTrayIcon1")->SetTrayAvailable([] { return true; });
  Dialog<QRadioButton>("RadioButton2")->setChecked(true);
  form->showMinimized();
  Flush();
  EXPECT_EQ(WindowHidden, 1);
  EXPECT_FALSE(form->isVisible());
  Click();
  Flush();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(WindowHidden, 0);
  Click();
  Flush();
  EXPECT_FALSE(form->isVisible());
  Main<QAction>("Restorewindow1")->trigger();
  Flush();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(WindowHidden, 0);
}

TEST_F(QtTrayAndMenu, BalloonModeShowsTheMemoryAndLeavesTheWindow) {
  desktop.SetMemory(2097152, 524288);
  Click();
  const TBalloon& b = Main<TTextTrayIcon>("TextTrayIcon1")->LastBalloon();
  EXPECT_EQ(b.text, QStringLiteral("Total Physical Memory: 2097152Kb\rAvailable Physical Memory: "
                                   "524288Kb\rFree Percent: 25%"));
  EXPECT_EQ(b.title, QString::fromUtf8(kBalloonTitle.data(), static_cast<qsizetype>(kBalloonTitle.size())));
  EXPECT_TRUE(b.title.startsWith(QStringLiteral("Zelvo  ")));
  EXPECT_EQ(b.icon, QSystemTrayIcon::Information);
  EXPECT_EQ(b.timeoutMs, 10000);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(WindowHidden, 0);
}

TEST_F(QtTrayAndMenu, StayOnTopChosenTwiceReturnsToTheFirstState) {
  const struct { bool on; } states[] = {{true}, {false}};
  for (const auto& s : states) {
    Main<QAction>("Stayontopofotherwindows1")->trigger();
    EXPECT_EQ(Main<QAction>("Stayontopofotherwindows1")->isChecked(), s.on);
    EXPECT_EQ(mainWindow.Window().StaysOnTop(), s.on);
    EXPECT_EQ(Dialog<QCheckBox>("CheckBox1")->isChecked(), s.on);
    EXPECT_TRUE(form->isVisible());
  }
}

TEST_F(QtTrayAndMenu, AboutShowsTheProgramsInformation) {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->accept();
  });
  Main<QAction>("About1")->trigger();
  EXPECT_EQ(caption, QStringLiteral("Information"));
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_EQ(buttons, QMessageBox::Ok);
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("Zelvo version 1.0"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("https://")));
  EXPECT_EQ(std::count(kAboutText.begin(), kAboutText.end(), '\r'), 2);
}

TEST_F(QtTrayAndMenu, ExitWritesThePositionAndCloses) {
  int closed = 0;
  QObject::connect(form, &TQtMainFrame::Closed, [&] { ++closed; });
  form->move(123, 45);
  Main<QAction>("Exit1")->trigger();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ReadWholeFile(DataFile("position.ini")), "45\r\n123\r\n");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(OpenErrorBox(), nullptr);
}

// Exit always ends the program: a position that cannot be written is reported in Qt's error box,
// and the window closes when that box does.
TEST_F(QtTrayAndMenu, AFailedPositionWriteIsReportedAndExitStillEnds) {
  int closed = 0;
  QObject::connect(form, &TQtMainFrame::Closed, [&] { ++closed; });
  form1->DataDirectory = DataFile("gone");  // no such folder
  Main<QAction>("Exit1")->trigger();
  ASSERT_NE(OpenErrorBox(), nullptr);
  EXPECT_EQ(closed, 0);  // not before the user has read the report
  EXPECT_TRUE(form->isVisible());

  OpenErrorBox()->close();
  Flush();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(OpenErrorBox(), nullptr);
}

// While a modal box is open the timer, the tray click and the menu go on.
TEST_F(QtTrayAndMenu, TicksTrayClicksAndTheMenuWorkWhileTheDialogIsOpen) {
  desktop.SetMemory(2097152, 1048576);
  Dialog<QRadioButton>("RadioButton2")->setChecked(true);
  bool secondSettingsReturned = false;
  bool onTopBeforeClosing = true;
  bool dialogStillOpen = false;
  QString trayText;
  bool hiddenByClick = false;
  WhenShown<TQtDialogFrame>([&](TQtDialogFrame* shown) {
    emit Main<TTimer>("Timer1")->Timer();
    trayText = Main<TTextTrayIcon>("TextTrayIcon1")->Text();
    Click();
    hiddenByClick = !form->isVisible() && WindowHidden == 1;
    Dialog<QCheckBox>("CheckBox1")->click();
    Main<QAction>("Settings1")->trigger();  // returns at once: the dialog is already open
    secondSettingsReturned = true;
    onTopBeforeClosing = mainWindow.Window().StaysOnTop();
    dialogStillOpen = shown->isVisible();
    Dialog<QPushButton>("Button4")->click();
  });
  Main<QAction>("Settings1")->trigger();
  EXPECT_EQ(trayText, QStringLiteral("50"));
  EXPECT_TRUE(hiddenByClick);
  EXPECT_TRUE(secondSettingsReturned);
  EXPECT_FALSE(onTopBeforeClosing);               // the second "Settings" did not run to its end
  EXPECT_TRUE(mainWindow.Window().StaysOnTop());  // the first one did, when the dialog closed
  EXPECT_TRUE(dialogStillOpen);
  EXPECT_FALSE(form2->isVisible());
  EXPECT_EQ(OpenErrorBox(), nullptr) << ErrorBoxText().toStdString();
}

}  // namespace
}  // namespace zelvo::test
