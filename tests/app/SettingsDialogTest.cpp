// The settings dialog's handlers, shown from the tray menu as the user would.

#include <sys/stat.h>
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
using zelvo::testing::ScopedUnprivileged;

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

TEST_F(SettingsDialog, ColourButtonsSetTheirPartsAtOnceAndAbortKeepsThem) {
  const QColor red(255, 0, 0);
  const TColor redValue = 0x0000FF;  // 0x00BBGGRR
  const struct {
    const char* button;
    std::function<std::vector<TColor>(TQtForm1&)> parts;
  } cases[] = {
      {"Button1",
       [](TQtForm1& f) {
         return std::vector{FontColorOf(*f.StaticText1), FontColorOf(*f.StaticText2)};
       }},
      {"Button2",
       [](TQtForm1& f) {
         return std::vector{ColorOf(f), ColorOf(*f.Panel1), ColorOf(*f.StaticText1), ColorOf(*f.StaticText2)};
       }},
      {"Button3",
       [](TQtForm1& f) {
         return std::vector{FontColorOf(*f.Label1), FontColorOf(*f.Label2)};
       }},
      {"Button5",
       [](TQtForm1& f) {
         return std::vector{f.Gauge1->BackColor(), f.Gauge2->BackColor()};
       }},
      {"Button6",
       [](TQtForm1& f) {
         return std::vector{f.Gauge1->ForeColor(), f.Gauge2->ForeColor()};
       }},
      {"Button8", [](TQtForm1& f) { return std::vector{f.TextTrayIcon1->FontColor()}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    TearDown();
    SetUp();
    const std::vector<TColor> before = c.parts(*form1);
    QColor openedOn;
    std::vector<TColor> whileOpen;
    OpenSettings([&](TQtForm2* dialog) {
      auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(c.button));
      EXPECT_EQ(PickWith(button, QColor()), QColor(Qt::black));  // black the first time
      EXPECT_EQ(c.parts(*form1), before);                        // cancelled: nothing changed
      openedOn = PickWith(button, red);
      whileOpen = c.parts(*form1);
      dialog->Button4->click();
    });
    EXPECT_EQ(openedOn, QColor(Qt::black));
    EXPECT_EQ(whileOpen, std::vector<TColor>(before.size(), redValue));
    EXPECT_EQ(c.parts(*form1), whileOpen);  // Abort undoes nothing
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(data.Names().empty());  // and saves nothing
  }
}

TEST_F(SettingsDialog, TheColourDialogOpensOnTheColourPickedLast) {
  const QColor green(0, 128, 0);
  OpenSettings([&](TQtForm2* dialog) {
    PickWith(dialog->Button1, green);
    EXPECT_EQ(PickWith(dialog->Button5, QColor()), green);
    EXPECT_EQ(PickWith(dialog->Button8, QColor()), green);  // a cancel is not a pick
    dialog->Button4->click();
  });
  EXPECT_EQ(form1->Gauge1->BackColor(), clWhite);
}

TEST_F(SettingsDialog, StayOnTopTickedMovesTheMarkAtOnceAndTheWindowWhenTheDialogCloses) {
  const struct {
    const char* how;
    bool save;
  } cases[] = {{"Abort", false}, {"Save", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TearDown();
    SetUp();
    bool markWhileOpen = false, onTopWhileOpen = true;
    OpenSettings([&](TQtForm2* dialog) {
      dialog->CheckBox1->click();
      markWhileOpen = form1->Stayontopofotherwindows1->isChecked();
      onTopWhileOpen = form1->StaysOnTop();
      if (c.save)
        Save(dialog);
      else
        dialog->Button4->click();
    });
    EXPECT_TRUE(markWhileOpen);
    EXPECT_FALSE(onTopWhileOpen);
    EXPECT_TRUE(form1->StaysOnTop());
    EXPECT_FALSE(form2->isVisible());
  }
}

TEST_F(SettingsDialog, CheckBoxesSetTheBordersAtOnce) {
  form2->CheckBox2->click();
  EXPECT_EQ(form1->StaticText1->BorderStyle(), TStaticBorder::None);
  EXPECT_EQ(form1->StaticText2->BorderStyle(), TStaticBorder::None);
  form2->CheckBox3->click();
  EXPECT_EQ(form1->Gauge1->BorderStyle(), TGaugeBorder::None);
  EXPECT_EQ(form1->Gauge2->BorderStyle(), TGaugeBorder::None);
  form2->CheckBox2->click();
  form2->CheckBox3->click();
  EXPECT_EQ(form1->StaticText2->BorderStyle(), TStaticBorder::Sunken);
  EXPECT_EQ(form1->Gauge2->BorderStyle(), TGaugeBorder::Single);
}

TEST_F(SettingsDialog, TheTrayActionChangesWithTheRadioButtonsEvenAfterAbort) {
  OpenSettings([&](TQtForm2* dialog) {
    dialog->RadioButton2->click();
    dialog->Button4->click();
  });
  emit form1->TextTrayIcon1->Click();
  Flush();
  EXPECT_FALSE(form1->isVisible());
  EXPECT_EQ(WindowHidden, 1);
}

TEST_F(SettingsDialog, SaveWithoutChangesStoresTheDesignValuesAndTheTimerTakesTheField) {
  ASSERT_EQ(form1->Timer1->Interval(), 500u);
  QString confirmation;
  OpenSettings([&](TQtForm2* dialog) { confirmation = Save(dialog); });
  EXPECT_EQ(confirmation, QStringLiteral("Settings saved!"));
  EXPECT_EQ(ReadWholeFile(DataFile("settings.ini")),
            "100\r\n0\r\n1\r\n1\r\n-2147483640\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n"
            "16777215\r\n1\r\n");
  EXPECT_EQ(form1->Timer1->Interval(), 100u);
  EXPECT_TRUE(form1->Timer1->Enabled());
  EXPECT_FALSE(form2->isVisible());
}

TEST_F(SettingsDialog, TypedIntervalsAreClampedBeforeTheyAreStored) {
  const struct {
    const char* typed;
    const char* firstLine;
    std::uint32_t timer;
  } cases[] = {{"50", "100", 100}, {"12000", "9999", 9999}, {"750", "750", 750}, {"", "100", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenSettings([&](TQtForm2* dialog) {
      dialog->SpinEdit1->SetText(QString::fromLatin1(c.typed));
      Save(dialog);
    });
    const std::string file = ReadWholeFile(DataFile("settings.ini"));
    EXPECT_EQ(file.substr(0, file.find('\r')), c.firstLine);
    EXPECT_EQ(form1->Timer1->Interval(), c.timer);
  }
}

TEST_F(SettingsDialog, ASaveIntoAReadOnlyFolderLeavesTheDialogOpenWithItsChanges) {
  ::chmod(data.Path().c_str(), 0555);
  QString confirmation = QStringLiteral("(not pressed)");
  QString error;
  bool openAfterSave = false;
  OpenSettings([&](TQtForm2* dialog) {
    dialog->CheckBox2->click();
    dialog->RadioButton2->click();
    dialog->SpinEdit1->SetText(QStringLiteral("250"));
    {
      ScopedUnprivileged nobody;
      ASSERT_TRUE(nobody.Effective());
      confirmation = Save(dialog);
    }
    error = ErrorBoxText();
    openAfterSave = dialog->isVisible();
    OpenErrorBox()->close();
    dialog->Button4->click();
  });
  EXPECT_EQ(error, QStringLiteral("File access denied."));
  EXPECT_EQ(confirmation, QString());  // no "Settings saved!"
  EXPECT_TRUE(openAfterSave);
  EXPECT_EQ(form1->Timer1->Interval(), 500u);
  EXPECT_EQ(form1->StaticText1->BorderStyle(), TStaticBorder::None);
  EXPECT_TRUE(form2->RadioButton2->isChecked());
  EXPECT_TRUE(data.Names().empty());
}

}  // namespace
}  // namespace zelvo::test
