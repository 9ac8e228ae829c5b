// The settings dialog's handlers: colours, borders, stay on top, the tray action, Save and Abort.

#include <gtest/gtest.h>

#include <functional>

#include "LogicFixture.h"

namespace zelvo::test {
namespace {

using SettingsDialogLogic = LogicFixture;

TEST_F(SettingsDialogLogic, AbortKeepsEveryChangeAndTheStayOnTopChoiceAppliesWhenTheDialogCloses) {
  dialog.window.whileShown = [this] {
    dialog.checkBox1.Click();
    EXPECT_TRUE(main.stayontop.checked);  // the mark moves at once
    EXPECT_FALSE(main.window.onTop);      // the window only when the dialog closes
    dialog.radioButton2.SetChecked(true);
    Raise(main.settings1.handler);    // chosen again from the tray: brought to the front, not shown twice
    EXPECT_FALSE(main.window.onTop);  // the second "Settings" did not run to its end
    dialog.button4.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_EQ(dialog.window.modalShowings, 1);
  EXPECT_EQ(dialog.window.broughtToFront, 1);
  EXPECT_EQ(dialog.window.answer, false);
  EXPECT_FALSE(dialog.window.visible);
  EXPECT_TRUE(main.window.onTop);
  EXPECT_TRUE(data.Names().empty());  // Abort saves nothing

  main.window.visible = true;
  Raise(main.tray.click);  // the unsaved click action counts
  EXPECT_FALSE(main.window.visible);
  EXPECT_EQ(WindowHidden, 1);
}

TEST_F(SettingsDialogLogic, SaveAppliesTheStayOnTopChoiceWhenTheDialogCloses) {
  dialog.window.whileShown = [this] {
    dialog.checkBox1.Click();
    EXPECT_FALSE(main.window.onTop);
    dialog.button7.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_EQ(dialog.window.answer, true);
  EXPECT_TRUE(main.stayontop.checked);
  EXPECT_TRUE(main.window.onTop);
}

TEST_F(SettingsDialogLogic, ColourButtonsSetTheirPartsAtOnce) {
  const TColor red = Rgb(255, 0, 0);
  const struct {
    const char* name;
    TFakeButton TFakeSettingsDialogParts::*button;
    std::function<std::vector<TColor>(const TFakeMainWindowParts&)> parts;
  } cases[] = {
      {"Button1", &TFakeSettingsDialogParts::button1,
       [](const auto& m) {
         return std::vector{m.staticText1.fontColor, m.staticText2.fontColor};
       }},
      {"Button2", &TFakeSettingsDialogParts::button2,
       [](const auto& m) {
         return std::vector{m.window.color, m.panel1.color, m.staticText1.color, m.staticText2.color};
       }},
      {"Button3", &TFakeSettingsDialogParts::button3,
       [](const auto& m) {
         return std::vector{m.label1.fontColor, m.label2.fontColor};
       }},
      {"Button5", &TFakeSettingsDialogParts::button5,
       [](const auto& m) {
         return std::vector{m.gauge1.back, m.gauge2.back};
       }},
      {"Button6", &TFakeSettingsDialogParts::button6,
       [](const auto& m) {
         return std::vector{m.gauge1.fore, m.gauge2.fore};
       }},
      {"Button8", &TFakeSettingsDialogParts::button8, [](const auto& m) { return std::vector{m.tray.fontColor}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TWindows w(readings, data.Path());
    const std::vector<TColor> before = c.parts(w.main);
    (w.dialog.*c.button).Click();  // Cancel
    EXPECT_EQ(c.parts(w.main), before);
    w.dialog.colorDialog1.answer = red;
    (w.dialog.*c.button).Click();
    EXPECT_EQ(c.parts(w.main), std::vector<TColor>(before.size(), red));
    EXPECT_EQ(w.dialog.colorDialog1.openedOn, (std::vector<TColor>{clBlack, clBlack}));  // black until a pick
  }
}

TEST_F(SettingsDialogLogic, TheColourDialogOpensOnTheLastPickAndCancelIsNoPick) {
  dialog.colorDialog1.answer = Rgb(1, 2, 3);
  dialog.button8.Click();
  EXPECT_EQ(main.tray.fontColor, Rgb(1, 2, 3));

  dialog.colorDialog1.answer.reset();  // Cancel
  dialog.button1.Click();
  dialog.button5.Click();
  EXPECT_EQ(main.staticText1.fontColor, clWindowText);
  EXPECT_EQ(main.gauge1.back, clWhite);
  EXPECT_EQ(dialog.colorDialog1.openedOn, (std::vector<TColor>{clBlack, Rgb(1, 2, 3), Rgb(1, 2, 3)}));
}

TEST_F(SettingsDialogLogic, CheckBoxesSetTheBordersAtOnce) {
  dialog.checkBox2.Click();
  EXPECT_EQ(main.staticText1.border, TStaticBorder::None);
  EXPECT_EQ(main.staticText2.border, TStaticBorder::None);
  dialog.checkBox3.Click();
  EXPECT_EQ(main.gauge1.border, TGaugeBorder::None);
  EXPECT_EQ(main.gauge2.border, TGaugeBorder::None);
  dialog.checkBox2.Click();
  dialog.checkBox3.Click();
  EXPECT_EQ(main.staticText1.border, TStaticBorder::Sunken);
  EXPECT_EQ(main.staticText2.border, TStaticBorder::Sunken);
  EXPECT_EQ(main.gauge1.border, TGaugeBorder::Single);
  EXPECT_EQ(main.gauge2.border, TGaugeBorder::Single);
}

TEST_F(SettingsDialogLogic, SaveWritesTheFileGivesTheTimerItsIntervalAndCloses) {
  dialog.window.whileShown = [this] {
    dialog.spinEdit1.SetValue(250);
    dialog.button7.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_EQ(dialog.window.answer, true);
  EXPECT_FALSE(dialog.window.visible);
  EXPECT_EQ(main.timer1.interval, 250u);
  EXPECT_EQ(dialog.boxes.information, std::vector<std::string>{"Settings saved!"});
  EXPECT_EQ(ReadDataFile("settings.ini").substr(0, 5), "250\r\n");
}

TEST_F(SettingsDialogLogic, SaveWithoutChangesStoresTheDesignValues) {
  Activate();
  dialog.window.whileShown = [this] { dialog.button7.Click(); };
  Raise(main.settings1.handler);
  EXPECT_EQ(ReadDataFile("settings.ini"),
            "100\r\n0\r\n1\r\n1\r\n-2147483640\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n"
            "16777215\r\n1\r\n");
  EXPECT_EQ(main.timer1.interval, 100u);
  EXPECT_TRUE(main.timer1.enabled);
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

#if !defined(_WIN32)
TEST_F(SettingsDialogLogic, ASaveIntoAReadOnlyFolderLeavesTheDialogOpenWithItsChanges) {
  MakeDataFolderReadOnly();
  dialog.window.whileShown = [this] {
    dialog.checkBox2.Click();
    dialog.radioButton2.SetChecked(true);
    dialog.spinEdit1.SetValue(250);
    zelvo::testing::ScopedUnprivileged nobody;
    ASSERT_TRUE(nobody.Effective());
    dialog.button7.Click();
  };
  Raise(main.settings1.handler);
  EXPECT_EQ(main.boxes.openError, "File access denied.");
  EXPECT_TRUE(dialog.boxes.information.empty());  // no "Settings saved!"
  EXPECT_FALSE(dialog.window.answer.has_value());
  EXPECT_EQ(main.timer1.interval, 500u);
  EXPECT_EQ(main.staticText1.border, TStaticBorder::None);
  EXPECT_TRUE(dialog.radioButton2.checked);
  EXPECT_TRUE(data.Names().empty());
}
#endif

}  // namespace
}  // namespace zelvo::test
