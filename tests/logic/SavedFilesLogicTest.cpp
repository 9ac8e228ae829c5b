// What the windows' activation reads from "position.ini" and "settings.ini", and a program whose
// start folder is gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "LogicFixture.h"

namespace zelvo::test {
namespace {

using SavedFilesLogic = LogicFixture;

// The settings file has eleven lines: the interval, three check-box lines, six colours for the
// parts checked below in the same order, and the tray action, where 2 selects RadioButton2. The
// timer takes an interval of 50 while the dialog's field shows 100.
TEST_F(SavedFilesLogic, ASavedFileSetsBothWindows) {
  WriteDataFile("position.ini", "12\r\n34\r\n");
  WriteDataFile("settings.ini", "50\r\n0\r\n0\r\n0\r\n255\r\n65280\r\n16711680\r\n0\r\n16777215\r\n255\r\n2\r\n");
  Activate();
  ASSERT_TRUE(main.MessageBoxes.errors.empty()) << main.MessageBoxes.errors.front();
  EXPECT_EQ(main.Window.position, (TPoint{34, 12}));
  EXPECT_EQ(dialog.SpinEdit1.value, 100);  // the field clamps,
  EXPECT_EQ(main.Timer1.interval, 50u);    // the timer does not
  EXPECT_FALSE(dialog.CheckBox2.checked);
  EXPECT_FALSE(dialog.CheckBox3.checked);
  EXPECT_EQ(main.StaticText1.border, TStaticBorder::None);
  EXPECT_EQ(main.Gauge2.border, TGaugeBorder::None);
  EXPECT_EQ(main.StaticText2.fontColor, 255);
  EXPECT_EQ(main.Panel1.color, 65280);
  EXPECT_EQ(main.Label2.fontColor, 16711680);
  EXPECT_EQ(main.Gauge2.back, 0);
  EXPECT_EQ(main.Gauge1.fore, 16777215);
  EXPECT_EQ(main.TextTrayIcon1.fontColor, 255);
  EXPECT_TRUE(dialog.RadioButton2.checked);
  EXPECT_TRUE(main.Timer1.enabled);
}

// All three check-box lines are 1. Stay on top marks the menu and the dialog at activation but
// moves the window only at the first tick.
TEST_F(SavedFilesLogic, ASavedStayOnTopTakesEffectAtTheFirstTick) {
  WriteDataFile(
      "settings.ini",
      "500\r\n1\r\n1\r\n1\r\n-2147483640\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n16777215\r\n1\r\n");
  Activate();
  EXPECT_TRUE(main.Stayontopofotherwindows1.checked);
  EXPECT_TRUE(dialog.CheckBox1.checked);
  EXPECT_FALSE(main.Window.onTop);
  Tick();
  EXPECT_TRUE(main.Window.onTop);
  EXPECT_EQ(data.Names(), std::vector<std::string>{"settings.ini"});  // reading writes nothing
}

// Each case stops at its bad line and quotes that line exactly: an empty line where the file was
// cut, letters, a zero byte kept inside the text, or a trailing space. The position file is read
// first, so its good top line already set y to 40 while x stays at 831; the settings are then
// never reached, leaving the interval at 500 and CheckBox2 in its checked design state.
TEST_F(SavedFilesLogic, ABadFileStopsTheActivationWithItsLineInTheMessage) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    std::string position;  // empty: no file
    std::string settings;
    std::string error;
    TPoint place;
    std::uint32_t interval;
    bool bevels;
  } cases[] = {
      {"settings cut after line 4",
       "",
       "250\r\n1\r\n0\r\n1\r\n",
       "'' is not a valid integer value.",
       {831, 649},
       250,
       false},
      {"letters in a colour",
       "",
       "250\r\n0\r\n0\r\n1\r\nred\r\n",
       "'red' is not a valid integer value.",
       {831, 649},
       250,
       false},
      {"a zero byte in a colour",
       "",
       "250\r\n0\r\n1\r\n1\r\n12\0x\r\n"s,
       "'12\0x' is not a valid integer value."s,
       {831, 649},
       250,
       true},
      {"position with a bad left",
       "40\r\n10 \r\n",
       "250\r\n0\r\n0\r\n1\r\n",
       "'10 ' is not a valid integer value.",
       {831, 40},
       500,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing the previous case's file lets an empty position mean no file, so placement falls
    // back to the corner.
    std::filesystem::remove(data.File("position.ini"));
    if (!c.position.empty()) WriteDataFile("position.ini", c.position);
    WriteDataFile("settings.ini", c.settings);
    TWindows w(readings, data.Path());
    w.Activate();
    EXPECT_EQ(w.main.MessageBoxes.errors, std::vector<std::string>{c.error});
    EXPECT_EQ(w.main.Window.position, c.place);
    EXPECT_EQ(w.main.Timer1.interval, c.interval);  // lines before the bad one took effect
    EXPECT_EQ(w.dialog.CheckBox2.checked, c.bevels);
    EXPECT_FALSE(w.main.Timer1.enabled);
    EXPECT_FALSE(w.main.TextTrayIcon1.taskbarButtonHidden);
    EXPECT_EQ(w.main.StaticText1.caption, "Test CPU");
  }
}

#if !defined(_WIN32)
// The start folder deleted under the program: the error is shown once, the design settings stay,
// no file is read or written (least of all in "/"), and Exit still ends the program.
TEST_F(SavedFilesLogic, WithoutAStartFolderTheProgramRunsOnTheDesignSettings) {
  // Both files must be absent from the root folder beforehand, because the last step expects them
  // absent there.
  for (const char* name : {"/settings.ini", "/position.ini"})
    ASSERT_FALSE(std::filesystem::exists(name)) << name << " is in the way of this test";
  WriteDataFile("settings.ini", "2500\r\n");  // would stop the activation if it were read
  const std::filesystem::path back = std::filesystem::current_path();
  {
    zelvo::testing::TempFolder start;
    // Entering a fresh folder and then removing it leaves the process's current folder gone, so
    // FormCreate cannot take its path.
    ASSERT_EQ(::chdir(start.Path().c_str()), 0);
    ASSERT_EQ(::rmdir(start.Path().c_str()), 0);
    RunGuarded([&] { form1->FormCreate(); });  // as the window's construction runs it
  }
  // The current folder is set back before anything else runs, since it no longer exists.
  std::filesystem::current_path(back);
  EXPECT_TRUE(form1->DataDirectory.empty());
  EXPECT_EQ(main.MessageBoxes.errors, std::vector<std::string>{"The start folder cannot be found (No such file or "
                                                               "directory): the settings are neither read nor saved."});
  main.MessageBoxes.CloseErrorBox();

  // Activation with an empty DataDirectory reads nothing: no box opens, and the timer keeps 500
  // instead of the 2500 in the fixture's folder.
  Activate();
  EXPECT_FALSE(main.MessageBoxes.ErrorBoxOpen());
  EXPECT_EQ(main.Timer1.interval, 500u);  // the design interval: nothing was read
  EXPECT_TRUE(main.Timer1.enabled);
  // Exit with no folder writes nothing and opens no box.
  Raise(main.Exit1.handler);
  EXPECT_EQ(main.Window.closed, 1);
  EXPECT_FALSE(main.MessageBoxes.ErrorBoxOpen());
  for (const char* name : {"/settings.ini", "/position.ini"}) EXPECT_FALSE(std::filesystem::exists(name)) << name;
}
#endif

}  // namespace
}  // namespace zelvo::test
