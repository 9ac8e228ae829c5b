#include <gtest/gtest.h>

#include "LogicFixture.h"
#include "settings/TempFolder.h"

namespace zelvo::test {
namespace {

using SettingsDialogLogic = LogicFixture;

TEST_F(SettingsDialogLogic, AbortKeepsEveryChangeAndTheStayOnTopChoiceAppliesWhenTheDialogCloses) {
  dialog.window.whileShown = [this] {
    dialog.checkBox1.Click();
    EXPECT_TRUE(main.stayontop.checked);  // the mark moves at once
    EXPECT_FALSE(main.window.onTop);      // the window only when the dialog closes
    dialog.radioButton2.SetChecked(true);
    Raise(main.settings1.handler);  // chosen again from the tray: brought to the front, not shown twice
    dialog.button4.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_EQ(dialog.window.modalShowings, 1);
  EXPECT_EQ(dialog.window.broughtToFront, 1);
  EXPECT_EQ(dialog.window.answer, false);
  EXPECT_TRUE(main.window.onTop);

  main.window.visible = true;
  Raise(main.tray.click);  // the unsaved click action counts
  EXPECT_FALSE(main.window.visible);
}

TEST_F(SettingsDialogLogic, SaveWritesTheFileGivesTheTimerItsIntervalAndCloses) {
  dialog.window.whileShown = [this] {
    dialog.spinEdit1.SetValue(250);
    dialog.button7.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_EQ(dialog.window.answer, true);
  EXPECT_EQ(main.timer1.interval, 250u);
  EXPECT_EQ(dialog.boxes.information, std::vector<std::string>{"Settings saved!"});
  EXPECT_EQ(zelvo::testing::ReadWholeFile(data.File("settings.ini")).substr(0, 5), "250\r\n");
}

TEST_F(SettingsDialogLogic, AFailedSaveLeavesTheDialogOpenAndTheTimerAsItWas) {
  form1->DataDirectory = data.File("gone");  // no such folder
  dialog.window.whileShown = [this] {
    dialog.spinEdit1.SetValue(250);
    dialog.button7.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_FALSE(dialog.window.answer.has_value());  // still open
  EXPECT_EQ(main.timer1.interval, 500u);
  EXPECT_TRUE(dialog.boxes.information.empty());
  EXPECT_EQ(main.boxes.errors.size(), 1u);
}

TEST_F(SettingsDialogLogic, TheColourDialogOpensOnTheLastPickAndCancelChangesNothing) {
  dialog.colorDialog1.answer = Rgb(1, 2, 3);
  dialog.button8.Click();
  EXPECT_EQ(main.tray.fontColor, Rgb(1, 2, 3));

  dialog.colorDialog1.answer.reset();  // Cancel
  dialog.button1.Click();
  EXPECT_EQ(main.staticText1.fontColor, 0);
  EXPECT_EQ(dialog.colorDialog1.openedOn, (std::vector<TColor>{clBlack, Rgb(1, 2, 3)}));
}

}  // namespace
}  // namespace zelvo::test
