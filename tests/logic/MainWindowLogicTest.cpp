#include <gtest/gtest.h>

#include "LogicFixture.h"
#include "settings/TempFolder.h"

namespace zelvo::test {
namespace {

using MainWindowLogic = LogicFixture;

TEST_F(MainWindowLogic, ActivationPlacesTheWindowReadsTheFilesAndStartsTheTimerOnce) {
  zelvo::testing::WriteWholeFile(data.File("position.ini"), "5\r\n6\r\n");
  form1->Activated();
  EXPECT_EQ(main.staticText1.caption, "Test CPU");
  EXPECT_EQ(main.window.position, (TPoint{6, 5}));
  EXPECT_TRUE(main.tray.taskbarButtonHidden);
  EXPECT_TRUE(main.timer1.enabled);
  EXPECT_TRUE(main.boxes.errors.empty());

  // Activation comes again after every dialog; a window dragged since stays where it is.
  main.window.position = {10, 20};
  form1->Activated();
  EXPECT_EQ(main.window.position, (TPoint{10, 20}));
}

TEST_F(MainWindowLogic, ABadSettingsLineStopsTheActivationAfterThePlacement) {
  zelvo::testing::WriteWholeFile(data.File("settings.ini"), "abc\r\n");
  form1->Activated();
  EXPECT_EQ(main.boxes.errors, std::vector<std::string>{"'abc' is not a valid integer value."});
  EXPECT_EQ(main.window.position, (TPoint{831, 649}));
  EXPECT_FALSE(main.tray.taskbarButtonHidden);
  EXPECT_FALSE(main.timer1.enabled);
}

TEST_F(MainWindowLogic, TheTrayClickTogglesByTheFlagOrShowsTheBalloon) {
  main.window.visible = true;
  dialog.radioButton2.SetChecked(true);
  Raise(main.tray.click);  // hides
  EXPECT_FALSE(main.window.visible);
  EXPECT_EQ(WindowHidden, 1);
  Raise(main.tray.click);  // shows
  EXPECT_TRUE(main.window.visible);
  EXPECT_EQ(WindowHidden, 0);

  // Minimised to the tray: the next click shows; after "Restore window" the next click hides.
  main.window.visible = false;
  Raise(main.tray.minimized);
  Raise(main.tray.click);
  EXPECT_TRUE(main.window.visible);
  Raise(main.restorewindow1.handler);
  Raise(main.tray.click);
  EXPECT_FALSE(main.window.visible);
  EXPECT_TRUE(main.tray.balloons.empty());

  // The balloon leaves the window as it is.
  SetMemory(2097152, 524288);
  dialog.radioButton1.SetChecked(true);
  Raise(main.tray.click);
  EXPECT_FALSE(main.window.visible);
  ASSERT_EQ(main.tray.balloons.size(), 1u);
  const TFakeTrayIcon::Balloon& b = main.tray.balloons[0];
  EXPECT_EQ(b.text, "Total Physical Memory: 2097152Kb\rAvailable Physical Memory: 524288Kb\rFree Percent: 25%");
  EXPECT_EQ(b.icon, TBalloonIcon::Info);
  EXPECT_EQ(b.seconds, 10);
}

TEST_F(MainWindowLogic, ATicksFiguresAgreeWhileMemoryMoves) {
  SetMemory(1000, 500);
  SetMemoryDrift(-10);  // each reading finds 10 kb less available
  Raise(main.timer1.handler);
  EXPECT_EQ(main.staticText2.caption, "Installed Memory: 1000kb\rAvailable: 500kb (50%)");
  EXPECT_EQ(main.tray.text, "50");
}

TEST_F(MainWindowLogic, AFailureAtEveryTickIsShownOnceUntilATickSucceeds) {
  readings->loadError = "Unable to read the performance data";
  for (int i = 0; i < 3; ++i) Raise(main.timer1.handler);
  EXPECT_EQ(main.boxes.errors, std::vector<std::string>{"Unable to read the performance data."});
  EXPECT_EQ(readings->queried.size(), 3u);   // every tick tried again
  EXPECT_EQ(main.staticText2.caption, "?");  // the tick ended at the load

  main.boxes.CloseErrorBox();
  Raise(main.timer1.handler);
  EXPECT_EQ(main.boxes.errors.size(), 1u);  // the same failure, not shown again

  readings->loadError.clear();
  Raise(main.timer1.handler);
  EXPECT_EQ(main.staticText2.caption, "Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)");
  EXPECT_EQ(main.tray.text, "50");
  readings->loadError = "Unable to read the performance data";
  Raise(main.timer1.handler);
  EXPECT_EQ(main.boxes.errors.size(), 2u);  // news again after a good tick
}

TEST_F(MainWindowLogic, APositionThatCannotBeSavedIsReportedAndTheWindowClosesAfterTheReport) {
  form1->DataDirectory = data.File("gone");  // no such folder
  main.window.visible = true;
  Raise(main.exit1.handler);
  EXPECT_EQ(main.window.closed, 0);
  ASSERT_EQ(main.boxes.errors.size(), 1u);

  main.boxes.CloseErrorBox();  // OK: the window closes without trying again
  EXPECT_EQ(main.window.closed, 1);
  EXPECT_EQ(main.boxes.errors.size(), 1u);
}

TEST_F(MainWindowLogic, ExitWritesThePosition) {
  main.window.position = {40, 30};
  Raise(main.exit1.handler);
  EXPECT_EQ(main.window.closed, 1);
  EXPECT_EQ(zelvo::testing::ReadWholeFile(data.File("position.ini")), "30\r\n40\r\n");
}

}  // namespace
}  // namespace zelvo::test
