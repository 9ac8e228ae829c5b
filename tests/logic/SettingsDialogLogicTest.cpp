// The settings dialog's handlers: colours, borders, stay on top, the tray action, Save and Abort.

#include <gtest/gtest.h>

#include <functional>

#include "LogicFixture.h"

namespace zelvo::test {
namespace {

using SettingsDialogLogic = LogicFixture;

// whileShown runs while the dialog is shown modally and stands for the user's clicks. Button4 is
// Abort, so the answer is false, yet the check box and radio choices made inside stay in force.
TEST_F(SettingsDialogLogic, AbortKeepsEveryChangeAndTheStayOnTopChoiceAppliesWhenTheDialogCloses) {
  dialog.Window.whileShown = [this] {
    dialog.CheckBox1.Click();
    EXPECT_TRUE(main.Stayontopofotherwindows1.checked);  // the mark moves at once
    EXPECT_FALSE(main.Window.onTop);                     // the window only when the dialog closes
    dialog.RadioButton2.SetChecked(true);
    Raise(main.Settings1.handler);    // chosen again from the tray: brought to the front, not shown twice
    EXPECT_FALSE(main.Window.onTop);  // the second "Settings" did not run to its end
    dialog.Button4.Click();
  };
  // The outer Settings runs to its end only after the dialog closes, and only then does the window
  // go on top.
  Raise(main.Settings1.handler);
  EXPECT_EQ(dialog.Window.modalShowings, 1);
  EXPECT_EQ(dialog.Window.broughtToFront, 1);
  EXPECT_EQ(dialog.Window.answer, false);
  EXPECT_FALSE(dialog.Window.visible);
  EXPECT_TRUE(main.Window.onTop);
  EXPECT_TRUE(data.Names().empty());  // Abort saves nothing

  main.Window.visible = true;
  Raise(main.TextTrayIcon1.click);  // the unsaved click action counts
  EXPECT_FALSE(main.Window.visible);
  EXPECT_EQ(WindowHidden, 1);
}

// Button7 is Save; as with Abort, the window goes on top only after the dialog closes.
TEST_F(SettingsDialogLogic, SaveAppliesTheStayOnTopChoiceWhenTheDialogCloses) {
  dialog.Window.whileShown = [this] {
    dialog.CheckBox1.Click();
    EXPECT_FALSE(main.Window.onTop);
    dialog.Button7.Click();
  };
  Raise(main.Settings1.handler);
  EXPECT_EQ(dialog.Window.answer, true);
  EXPECT_TRUE(main.Stayontopofotherwindows1.checked);
  EXPECT_TRUE(main.Window.onTop);
}

// Each case pairs a dialog button, through a member pointer, with the main-window parts it
// colours. A first click with no answer is a Cancel and changes nothing; a second click with red
// colours every listed part. Both openings start on black, since a cancel is no pick.
TEST_F(SettingsDialogLogic, ColourButtonsSetTheirPartsAtOnce) {
  const TColor red = Rgb(255, 0, 0);
  const struct {
    const char* name;
    TFakeButton TFakeSettingsDialog::*button;
    std::function<std::vector<TColor>(const TFakeMainWindow&)> parts;
  } cases[] = {
      {"Button1", &TFakeSettingsDialog::Button1,
       [](const auto& m) {
         return std::vector{m.StaticText1.fontColor, m.StaticText2.fontColor};
       }},
      {"Button2", &TFakeSettingsDialog::Button2,
       [](const auto& m) {
         return std::vector{m.Window.color, m.Panel1.color, m.StaticText1.color, m.StaticText2.color};
       }},
      {"Button3", &TFakeSettingsDialog::Button3,
       [](const auto& m) {
         return std::vector{m.Label1.fontColor, m.Label2.fontColor};
       }},
      {"Button5", &TFakeSettingsDialog::Button5,
       [](const auto& m) {
         return std::vector{m.Gauge1.back, m.Gauge2.back};
       }},
      {"Button6", &TFakeSettingsDialog::Button6,
       [](const auto& m) {
         return std::vector{m.Gauge1.fore, m.Gauge2.fore};
       }},
      {"Button8", &TFakeSettingsDialog::Button8, [](const auto& m) { return std::vector{m.TextTrayIcon1.fontColor}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWindows w(readings, data.Path());
    const std::vector<TColor> before = c.parts(w.main);
    (w.dialog.*c.button).Click();  // Cancel
    EXPECT_EQ(c.parts(w.main), before);
    w.dialog.ColorDialog1.answer = red;
    (w.dialog.*c.button).Click();
    EXPECT_EQ(c.parts(w.main), std::vector<TColor>(before.size(), red));
    EXPECT_EQ(w.dialog.ColorDialog1.openedOn, (std::vector<TColor>{clBlack, clBlack}));  // black until a pick
  }
}

// Once Rgb(1, 2, 3) is picked, every later opening starts on it, even for other buttons and even
// when those are cancelled; the cancelled buttons leave clWindowText and clWhite in place.
TEST_F(SettingsDialogLogic, TheColourDialogOpensOnTheLastPickAndCancelIsNoPick) {
  dialog.ColorDialog1.answer = Rgb(1, 2, 3);
  dialog.Button8.Click();
  EXPECT_EQ(main.TextTrayIcon1.fontColor, Rgb(1, 2, 3));

  dialog.ColorDialog1.answer.reset();  // Cancel
  dialog.Button1.Click();
  dialog.Button5.Click();
  EXPECT_EQ(main.StaticText1.fontColor, clWindowText);
  EXPECT_EQ(main.Gauge1.back, clWhite);
  EXPECT_EQ(dialog.ColorDialog1.openedOn, (std::vector<TColor>{clBlack, Rgb(1, 2, 3), Rgb(1, 2, 3)}));
}

// CheckBox2 switches the two static texts between Sunken and no border, and CheckBox3 switches the
// two gauges between Single and none; clicking each again restores the first state.
TEST_F(SettingsDialogLogic, CheckBoxesSetTheBordersAtOnce) {
  dialog.CheckBox2.Click();
  EXPECT_EQ(main.StaticText1.border, TStaticBorder::None);
  EXPECT_EQ(main.StaticText2.border, TStaticBorder::None);
  dialog.CheckBox3.Click();
  EXPECT_EQ(main.Gauge1.border, TGaugeBorder::None);
  EXPECT_EQ(main.Gauge2.border, TGaugeBorder::None);
  dialog.CheckBox2.Click();
  dialog.CheckBox3.Click();
  EXPECT_EQ(main.StaticText1.border, TStaticBorder::Sunken);
  EXPECT_EQ(main.StaticText2.border, TStaticBorder::Sunken);
  EXPECT_EQ(main.Gauge1.border, TGaugeBorder::Single);
  EXPECT_EQ(main.Gauge2.border, TGaugeBorder::Single);
}

// Save writes the field's value as the file's first line, hands it to the timer, reports through
// the dialog's own boxes and closes with a true answer.
TEST_F(SettingsDialogLogic, SaveWritesTheFileGivesTheTimerItsIntervalAndCloses) {
  dialog.Window.whileShown = [this] {
    dialog.SpinEdit1.SetValue(250);
    dialog.Button7.Click();
  };
  Raise(main.Settings1.handler);
  EXPECT_EQ(dialog.Window.answer, true);
  EXPECT_FALSE(dialog.Window.visible);
  EXPECT_EQ(main.Timer1.interval, 250u);
  EXPECT_EQ(dialog.MessageBoxes.information, std::vector<std::string>{"Settings saved!"});
  EXPECT_EQ(ReadDataFile("settings.ini").substr(0, 5), "250\r\n");
}

// The field's design value is 100 while the timer's is 500, so even a Save with no changes sets
// the timer to 100; the timer stays enabled.
TEST_F(SettingsDialogLogic, SaveWithoutChangesStoresTheDesignValues) {
  Activate();
  dialog.Window.whileShown = [this] { dialog.Button7.Click(); };
  Raise(main.Settings1.handler);
  EXPECT_EQ(ReadDataFile("settings.ini"),
            "100\r\n0\r\n1\r\n1\r\n-2147483640\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n"
            "16777215\r\n1\r\n");
  EXPECT_EQ(main.Timer1.interval, 100u);
  EXPECT_TRUE(main.Timer1.enabled);
}

// A data folder that does not exist makes Save fail. The error goes to the main window's boxes,
// the dialog stays open without an answer, and the timer keeps 500.
TEST_F(SettingsDialogLogic, AFailedSaveLeavesTheDialogOpenAndTheTimerAsItWas) {
  form1->DataDirectory = data.File("gone");  // no such folder
  dialog.Window.whileShown = [this] {
    dialog.SpinEdit1.SetValue(250);
    dialog.Button7.Click();
  };
  Raise(main.Settings1.handler);
  EXPECT_FALSE(dialog.Window.answer.has_value());  // still open
  EXPECT_EQ(main.Timer1.interval, 500u);
  EXPECT_TRUE(dialog.MessageBoxes.information.empty());
  EXPECT_EQ(main.MessageBoxes.errors.size(), 1u);
}

#if !defined(_WIN32)
// Privileges are dropped only inside the dialog, around the Save click. The changes made before it
// stay in the dialog and on the main window, and no file appears in the folder.
TEST_F(SettingsDialogLogic, ASaveIntoAReadOnlyFolderLeavesTheDialogOpenWithItsChanges) {
  MakeDataFolderReadOnly();
  dialog.Window.whileShown = [this] {
    dialog.CheckBox2.Click();
    dialog.RadioButton2.SetChecked(true);
    dialog.SpinEdit1.SetValue(250);
    zelvo::testing::ScopedUnprivileged nobody;
    ASSERT_TRUE(nobody.Effective());
    dialog.Button7.Click();
  };
  Raise(main.Settings1.handler);
  EXPECT_EQ(main.MessageBoxes.openError, "File access denied.");
  EXPECT_TRUE(dialog.MessageBoxes.information.empty());  // no "Settings saved!"
  EXPECT_FALSE(dialog.Window.answer.has_value());
  EXPECT_EQ(main.Timer1.interval, 500u);
  EXPECT_EQ(main.StaticText1.border, TStaticBorder::None);
  EXPECT_TRUE(dialog.RadioButton2.checked);
  EXPECT_TRUE(data.Names().empty());
}
#endif

}  // namespace
}  // namespace zelvo::test
