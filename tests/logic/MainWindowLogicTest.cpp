// The main window's handlers: start-up, activation, the ticks, the tray icon, the menu and Exit.

#include <gtest/gtest.h>

#include <filesystem>

#include "LogicFixture.h"
#include "app/Credits.h"

namespace zelvo::test {
namespace {

using MainWindowLogic = LogicFixture;

// FormCreate takes the current folder as the data folder and puts the four globals back to their
// start values, whatever they held; each is set to something else first so that every reset shows.
TEST_F(MainWindowLogic, CreationRecordsTheFolderAndResetsTheFlags) {
  CpuCount = 4;
  GaugeTurn = 0;
  TopMostApplied = 1;
  WindowHidden = 1;
  form1->DataDirectory.clear();
  form1->FormCreate();
  EXPECT_EQ(form1->DataDirectory, std::filesystem::current_path().string());
  EXPECT_EQ(CpuCount, 0);
  EXPECT_EQ(GaugeTurn, 1);
  EXPECT_EQ(TopMostApplied, 0);
  EXPECT_EQ(WindowHidden, 0);
}

// The scripted name has doubled and outer spaces, and the expected caption keeps one of each run,
// so the shown name is collapsed, not trimmed. The saved file's first line is the top and the
// second the left, which is why 5 and 6 give the point {6, 5}.
TEST_F(MainWindowLogic, ActivationShowsTheNamePlacesTheWindowReadsTheFilesAndStartsTheTimerOnce) {
  readings->name = "  Intel(R)  Pentium(R)  4  ";
  readings->count = 2;
  WriteDataFile("position.ini", "5\r\n6\r\n");
  Activate();
  EXPECT_EQ(main.StaticText1.caption, " Intel(R) Pentium(R) 4 ");
  EXPECT_EQ(CpuCount, 2);
  EXPECT_EQ(main.Window.position, (TPoint{6, 5}));
  EXPECT_TRUE(main.TextTrayIcon1.taskbarButtonHidden);
  EXPECT_TRUE(main.Timer1.enabled);
  EXPECT_TRUE(main.MessageBoxes.errors.empty());

  // Activation comes again after every dialog; a window dragged since stays where it is and no
  // file is read again.
  main.Window.position = {10, 20};
  // A different place is saved before the second activation; if the file were read again the
  // window would move to {8, 7}, so the unchanged {10, 20} shows both that the drag is kept and
  // that nothing is re-read.
  WriteDataFile("position.ini", "7\r\n8\r\n");
  Activate();
  EXPECT_EQ(main.Window.position, (TPoint{10, 20}));
}

// The name, count and placement come before the settings are read: the caption and count hold the
// scripted defaults and the window sits at its corner, while the tray and timer steps that follow
// the settings never run.
TEST_F(MainWindowLogic, ABadSettingsLineStopsTheActivationAfterThePlacement) {
  WriteDataFile("settings.ini", "abc\r\n");
  Activate();
  EXPECT_EQ(main.MessageBoxes.errors, std::vector<std::string>{"'abc' is not a valid integer value."});
  EXPECT_EQ(main.StaticText1.caption, "Test CPU");
  EXPECT_EQ(CpuCount, 1);
  EXPECT_EQ(main.Window.position, (TPoint{831, 649}));
  EXPECT_FALSE(main.TextTrayIcon1.taskbarButtonHidden);
  EXPECT_FALSE(main.Timer1.enabled);
}

// The corner is the work area's far edges less the window's 193 by 89 pixels, with TRect as left,
// top, width, height. For the bottom panel 1024 - 193 = 831 and 738 - 89 = 649; the right panel's
// area ends at 964, giving 771; the top panel's starts at 30 and is 738 high, so it ends at 768
// and gives 679.
TEST_F(MainWindowLogic, PlacedInTheBottomRightCornerOfTheWorkArea) {
  const struct {
    const char* panel;
    TRect workArea;
    TPoint place;
  } cases[] = {
      {"bottom", {0, 0, 1024, 738}, {831, 649}}, {"left", {60, 0, 964, 768}, {831, 679}},
      {"right", {0, 0, 964, 768}, {771, 679}},   {"top", {0, 30, 1024, 738}, {831, 679}},
      {"none", {0, 0, 1024, 768}, {831, 679}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    // A fresh TWindows for each case, since activation places the window only once.
    TWindows w(readings, data.Path(), c.workArea);
    w.Activate();
    EXPECT_EQ(w.main.Window.position, c.place);
    // The whole 193 by 89 window must fit inside the work area, not only its corner.
    EXPECT_TRUE(c.workArea.Contains(TRect{c.place.X, c.place.Y, 193, 89}));
  }
}

// The second screen spans x 1024 to 1824 and y 0 to 570. For 100 and 1700 the window's right edge
// would be 1893, so it is pulled to 1824 - 193 = 1631 and keeps its top; for 900 and 1300 it is
// lifted to 570 - 89 = 481 and keeps its left. The 700 and 1000 case lands on the primary area's
// corner.
TEST_F(MainWindowLogic, ASavedPlaceOffEveryScreenMovesOntoTheNearestWorkArea) {
  const TRect second{1024, 0, 800, 570};  // a smaller screen to the right
  const struct {
    const char* saved;
    TPoint place;
  } cases[] = {
      {"-500\r\n-500\r\n", {0, 0}},      // far off at the top left
      {"700\r\n1000\r\n", {831, 649}},   // over the panel and across the edge
      {"100\r\n1700\r\n", {1631, 100}},  // half off the second screen's right edge
      {"300\r\n1100\r\n", {1100, 300}},  // fully on the second screen: stays
      {"900\r\n1300\r\n", {1300, 481}},  // below the second screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // Each case rewrites the file before a new TWindows reads it at activation.
    WriteDataFile("position.ini", c.saved);
    TWindows w(readings, data.Path(), kBottomPanelArea, {second});
    w.Activate();
    EXPECT_EQ(w.main.Window.position, c.place);
  }
  // The file keeps what it held until Exit writes the new place.
  EXPECT_EQ(ReadDataFile("position.ini"), "900\r\n1300\r\n");
}

// Which gauge each tick changed: 1, 2 or 0 for neither.
std::vector<int> TickGauges(TWindows& w, int ticks) {
  // A tick that moves both gauges counts as 1, and one whose load equals the gauge's current value
  // counts as 0.
  std::vector<int> changed;
  for (int i = 0; i < ticks; ++i) {
    const int before1 = w.main.Gauge1.progress;
    const int before2 = w.main.Gauge2.progress;
    w.Tick();
    changed.push_back(w.main.Gauge1.progress != before1 ? 1 : w.main.Gauge2.progress != before2 ? 2 : 0);
  }
  return changed;
}

// The loads 10, 20, 30 and 40 are handed out one per query. With exactly two processors the ticks
// alternate between index 0 for the first gauge and index 1 for the second; with one or four every
// tick queries index 0 only and the second gauge stays at 0.
TEST_F(MainWindowLogic, TicksServeTheSecondGaugeOnlyWithExactlyTwoProcessors) {
  const struct {
    std::int32_t count;
    std::vector<std::uint8_t> queried;
    std::vector<int> changed;
  } cases[] = {
      {1, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {2, {0, 1, 0, 1}, {1, 2, 1, 2}},
      {4, {0, 0, 0, 0}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    TWindows w(readings, data.Path());
    readings->count = c.count;
    w.Activate();
    // Drops any queries made during activation, so only the four ticks' queries are compared.
    readings->queried.clear();
    readings->loads = {10, 20, 30, 40};
    EXPECT_EQ(TickGauges(w, 4), c.changed);
    EXPECT_EQ(readings->queried, c.queried);
    if (c.count != 2) {
      EXPECT_EQ(w.main.Gauge2.progress, 0);
    }
  }
}

// The percentage is available times 100 over total, truncated: 1 of 3 gives 33 and 2147483646 of
// 2147483647 gives 99. A total of 0 shows 0 %. The tray text is the percentage alone.
TEST_F(MainWindowLogic, TicksWriteTheMemoryAndTrayTexts) {
  const struct {
    std::uint64_t total, available;
    const char* memory;
    const char* tray;
  } cases[] = {
      {2097152, 1048576, "Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)", "50"},
      {3, 1, "Installed Memory: 3kb\rAvailable: 1kb (33%)", "33"},
      {2147483647, 2147483646, "Installed Memory: 2147483647kb\rAvailable: 2147483646kb (99%)", "99"},
      // Past 2 TB the system information reports its ceiling; the percentage does not overflow.
      {4ull << 30, 3ull << 30, "Installed Memory: 2147483647kb\rAvailable: 2147483647kb (100%)", "100"},
      {0, 0, "Installed Memory: 0kb\rAvailable: 0kb (0%)", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memory);
    SetMemory(c.total, c.available);
    Tick();
    EXPECT_EQ(main.StaticText2.caption, c.memory);
    EXPECT_EQ(main.TextTrayIcon1.text, c.tray);
  }
}

// Each reading finds 10 kb less available, so a tick that read the figures twice would show 490 kb
// or 49 % in one of its texts; both texts agree at 500 kb and 50 %.
TEST_F(MainWindowLogic, ATicksFiguresAgreeWhileMemoryMoves) {
  SetMemory(1000, 500);
  SetMemoryDrift(-10);  // each reading finds 10 kb less available
  Tick();
  EXPECT_EQ(main.StaticText2.caption, "Installed Memory: 1000kb\rAvailable: 500kb (50%)");
  EXPECT_EQ(main.TextTrayIcon1.text, "50");
}

// Activation alone leaves the window as it is. The first tick applies the checked menu item and
// sets TopMostApplied, after which unchecking the item does not take the window off the top at the
// next tick.
TEST_F(MainWindowLogic, TheFirstTickAppliesTheStayOnTopChoiceAndLaterTicksDoNot) {
  main.Stayontopofotherwindows1.checked = true;
  Activate();
  EXPECT_FALSE(main.Window.onTop);
  Tick();
  EXPECT_TRUE(main.Window.onTop);
  EXPECT_EQ(TopMostApplied, 1);
  main.Stayontopofotherwindows1.checked = false;
  Tick();
  EXPECT_TRUE(main.Window.onTop);
}

// The load error's text is shown with a full stop added. All three ticks query again, but only one
// box opens.
TEST_F(MainWindowLogic, AFailureAtEveryTickIsShownOnceUntilATickSucceedsOrAnotherFailureComes) {
  readings->loadError = "Unable to read the performance data";
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(main.MessageBoxes.errors, std::vector<std::string>{"Unable to read the performance data."});
  EXPECT_EQ(readings->queried.size(), 3u);   // every tick tried again
  EXPECT_EQ(main.StaticText2.caption, "?");  // the tick ended at the load

  // OK, and the same failure keeps coming: not shown again.
  main.MessageBoxes.CloseErrorBox();
  // With the box closed and the same message still coming, the count stays at 1.
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(main.MessageBoxes.errors.size(), 1u);

  // Another failure is shown at once.
  readings->loadError = "Unable to read the processor count";
  Tick();
  EXPECT_EQ(main.MessageBoxes.openError, "Unable to read the processor count.");
  main.MessageBoxes.CloseErrorBox();

  // After a good tick, the failure is news again.
  readings->loadError.clear();
  // A tick without an error fills the texts again and forgets the last failure, so the same
  // message after it counts as new and opens the third box.
  Tick();
  EXPECT_EQ(main.StaticText2.caption, "Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)");
  EXPECT_EQ(main.TextTrayIcon1.text, "50");
  EXPECT_FALSE(main.MessageBoxes.ErrorBoxOpen());
  readings->loadError = "Unable to read the processor count";
  Tick();
  EXPECT_EQ(main.MessageBoxes.errors.size(), 3u);
}

// With RadioButton2 checked a click toggles the window by the WindowHidden flag, not by the
// window's own visibility.
TEST_F(MainWindowLogic, TheTrayClickTogglesByTheFlagOrShowsTheBalloon) {
  main.Window.visible = true;
  dialog.RadioButton2.SetChecked(true);
  Raise(main.TextTrayIcon1.click);  // hides
  EXPECT_FALSE(main.Window.visible);
  EXPECT_EQ(WindowHidden, 1);
  Raise(main.TextTrayIcon1.click);  // shows
  EXPECT_TRUE(main.Window.visible);
  EXPECT_EQ(WindowHidden, 0);

  // Minimised to the tray: the next click shows; after "Restore window" the next click hides.
  main.Window.visible = false;
  // The window is hidden here while the flag still says shown. After the minimise event the click
  // shows the window; after Restorewindow1 the following click hides it.
  Raise(main.TextTrayIcon1.minimized);
  Raise(main.TextTrayIcon1.click);
  EXPECT_TRUE(main.Window.visible);
  Raise(main.Restorewindow1.handler);
  Raise(main.TextTrayIcon1.click);
  EXPECT_FALSE(main.Window.visible);
  EXPECT_TRUE(main.TextTrayIcon1.balloons.empty());

  // The balloon leaves the window as it is.
  SetMemory(2097152, 524288);
  dialog.RadioButton1.SetChecked(true);
  Raise(main.TextTrayIcon1.click);
  EXPECT_FALSE(main.Window.visible);
  ASSERT_EQ(main.TextTrayIcon1.balloons.size(), 1u);
  const TFakeTrayIcon::Balloon& b = main.TextTrayIcon1.balloons[0];
  EXPECT_EQ(b.title, kBalloonTitle);
  EXPECT_EQ(b.text, "Total Physical Memory: 2097152Kb\rAvailable Physical Memory: 524288Kb\rFree Percent: 25%");
  EXPECT_EQ(b.icon, TBalloonIcon::Info);
  EXPECT_EQ(b.seconds, 10);
}

// The menu item, the window and the dialog's CheckBox1 change together: the first choice turns all
// three on, the second turns them off.
TEST_F(MainWindowLogic, StayOnTopChosenTwiceReturnsToTheFirstState) {
  for (const bool on : {true, false}) {
    Raise(main.Stayontopofotherwindows1.handler);
    EXPECT_EQ(main.Stayontopofotherwindows1.checked, on);
    EXPECT_EQ(main.Window.onTop, on);
    EXPECT_EQ(dialog.CheckBox1.checked, on);
  }
}

TEST_F(MainWindowLogic, AboutShowsTheProgramsInformation) {
  Raise(main.About1.handler);
  EXPECT_EQ(main.MessageBoxes.information, std::vector<std::string>{std::string(kAboutText)});
}

// The place is written top first, then left, the order in which activation reads it.
TEST_F(MainWindowLogic, ExitWritesThePosition) {
  main.Window.position = {40, 30};
  Raise(main.Exit1.handler);
  EXPECT_EQ(main.Window.closed, 1);
  EXPECT_EQ(ReadDataFile("position.ini"), "30\r\n40\r\n");
}

// The data folder points at a path that does not exist, so the write fails. The window waits for
// the error box to close and then closes once; no second write is tried, as the single error
// shows.
TEST_F(MainWindowLogic, APositionThatCannotBeSavedIsReportedAndTheWindowClosesAfterTheReport) {
  form1->DataDirectory = data.File("gone");  // no such folder
  main.Window.visible = true;
  Raise(main.Exit1.handler);
  EXPECT_EQ(main.Window.closed, 0);
  ASSERT_EQ(main.MessageBoxes.errors.size(), 1u);

  main.MessageBoxes.CloseErrorBox();  // OK: the window closes without trying again
  EXPECT_EQ(main.Window.closed, 1);
  EXPECT_EQ(main.MessageBoxes.errors.size(), 1u);
}

#if !defined(_WIN32)
TEST_F(MainWindowLogic, APositionWriteIntoAReadOnlyFolderIsReportedAndTouchesNoFile) {
  WriteDataFile("settings.ini", "old settings");
  MakeDataFolderReadOnly();
  {
    // The folder is writable only by root, so the handler runs with privileges dropped; Effective
    // confirms that the drop took hold.
    zelvo::testing::ScopedUnprivileged nobody;
    ASSERT_TRUE(nobody.Effective());
    Raise(main.Exit1.handler);
  }
  EXPECT_EQ(main.MessageBoxes.openError, "File access denied.");
  EXPECT_EQ(main.Window.closed, 0);
  main.MessageBoxes.CloseErrorBox();
  EXPECT_EQ(main.Window.closed, 1);
  // Afterwards the folder holds only the untouched settings file: the failed write leaves no
  // position file or any other file behind.
  EXPECT_EQ(data.Names(), std::vector<std::string>{"settings.ini"});
  EXPECT_EQ(ReadDataFile("settings.ini"), "old settings");
}
#endif

// The window is 193 by 89 client pixels. The left frame is two columns wide, x 0 and 1, and the
// top, right and bottom frames are one pixel each, at y 0, x 192 and y 88. The panel runs from {2,
// 1} to {191, 87}, and points outside the window never drag.
TEST_F(MainWindowLogic, OnlyTheOuterFrameDragsTheWindow) {
  const struct {
    const char* where;
    TPoint at;  // client pixels
    bool drags;
  } cases[] = {
      {"left frame", {0, 40}, true},
      {"left frame, second column", {1, 80}, true},
      {"top frame", {100, 0}, true},
      {"right frame", {192, 50}, true},
      {"bottom frame", {100, 88}, true},
      {"the panel's first pixel", {2, 1}, false},
      {"the panel's last pixel", {191, 87}, false},
      {"a gauge", {58, 31}, false},
      {"left of the window", {-1, 40}, false},
      {"below the window", {100, 89}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(windows.DragsAt(c.at), c.drags) << c.where;
}

}  // namespace
}  // namespace zelvo::test
