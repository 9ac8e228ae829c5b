// The main window on a simulated machine: what activation reads from the library and the files,
// and what the ticks show.

#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

#include <filesystem>

#include "MonitorFixture.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/SpinEdit.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"

namespace zelvo::test {
namespace {

using zelvo::testing::ReadWholeFile;
using zelvo::testing::WriteWholeFile;

using Monitor = MonitorFixture;

// Uses the library readings on a simulated machine with two processors. The brand's doubled spaces
// come out as single spaces.
TEST_F(Monitor, ActivationShowsTheLibrarysNameAndCountAndStartsTheTimer) {
  Start(2);
  Activate();
  EXPECT_EQ(OpenErrorBox(), nullptr) << ErrorBoxText().toStdString();
  EXPECT_EQ(form1->StaticText1->Caption(), QStringLiteral("Intel(R) Pentium(R) 4 CPU 2.80GHz"));
  EXPECT_EQ(CpuCount, 2);
  EXPECT_EQ(form1->pos(), QPoint(831, 649));
  EXPECT_TRUE(form1->windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(form1->Timer1->Enabled());
  EXPECT_EQ(form1->Timer1->Interval(), 500u);
  // The data folder is still empty after activation: activation only reads.
  EXPECT_TRUE(data.Names().empty());  // reading writes nothing
}

// In the two-processor case each tick takes one sample. Tick 1 gives Gauge1 processor 0's first
// load (25), tick 2 gives Gauge2 processor 1's second load (25), and tick 3 gives Gauge1 processor
// 0's third load (100). With four processors only Gauge1 moves, showing processor 0.
TEST_F(Monitor, TicksShowEachProcessorsLoadFromTheSampler) {
  const struct {
    int cpus;
    std::vector<std::vector<int>> loads;     // per sample, per processor
    std::vector<std::pair<int, int>> shown;  // Gauge1, Gauge2 after each tick
  } cases[] = {
      {1, {{25}, {50}, {75}}, {{25, 0}, {50, 0}, {75, 0}}},
      {2, {{25, 75}, {50, 25}, {100, 50}}, {{25, 0}, {25, 25}, {100, 25}}},
      {4, {{25, 50, 50, 50}, {75, 50, 50, 50}, {50, 100, 100, 100}}, {{25, 0}, {75, 0}, {50, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cpus);
    Start(c.cpus, c.loads);
    Activate();
    ASSERT_EQ(CpuCount, c.cpus);
    for (std::size_t tick = 0; tick < c.shown.size(); ++tick) {
      SCOPED_TRACE(tick + 1);
      emit form1->Timer1->Timer();
      EXPECT_EQ(form1->Gauge1->Progress(), c.shown[tick].first);
      EXPECT_EQ(form1->Gauge2->Progress(), c.shown[tick].second);
    }
    EXPECT_EQ(OpenErrorBox(), nullptr) << ErrorBoxText().toStdString();
    // TearDown runs between cases because Start builds new windows. It closes any error box and
    // destroys the old window first.
    TearDown();
  }
}

// The third case is 4 TB in kilobytes. Both figures are reported at the ceiling 2147483647, so the
// percentage comes out at 100.
TEST_F(Monitor, TicksWriteTheMemoryFiguresOfTheSystem) {
  const struct {
    std::uint64_t total, available;
    const char* memory;
    const char* tray;
  } cases[] = {
      {2097152, 1048576, "Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)", "50"},
      {3, 1, "Installed Memory: 3kb\rAvailable: 1kb (33%)", "33"},
      // Past 2 TB the part reports its ceiling; the percentage does not overflow.
      {4ull << 30, 3ull << 30, "Installed Memory: 2147483647kb\rAvailable: 2147483647kb (100%)", "100"},
  };
  Start(1, {{25}});
  Activate();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memory);
    SetMemory(c.total, c.available);
    emit form1->Timer1->Timer();
    EXPECT_EQ(form1->StaticText2->Caption(), QString::fromLatin1(c.memory));
    EXPECT_EQ(form1->TextTrayIcon1->Text(), QString::fromLatin1(c.tray));
  }
}

// The saved choice checks both the menu item and Form2's check box during activation, but the
// window stays on top only after the first tick.
TEST_F(Monitor, ASavedStayOnTopTakesEffectAtTheFirstTick) {
  WriteWholeFile(DataFile("settings.ini"),
                 "500\r\n1\r\n1\r\n1\r\n-2147483640\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n"
                 "16777215\r\n1\r\n");
  Start(1, {{25}});
  Activate();
  EXPECT_TRUE(form1->Stayontopofotherwindows1->isChecked());
  EXPECT_TRUE(form2->CheckBox1->isChecked());
  EXPECT_FALSE(form1->StaysOnTop());
  emit form1->Timer1->Timer();
  EXPECT_TRUE(form1->StaysOnTop());
}

// Position.ini is read before settings.ini. In the last case the bad left line stops activation
// after the top (40) was applied, and before any setting is read, so the interval stays 500. In
// the other cases the first line's 250 has already taken effect, and bevels follow the third line.
// A line cut off is read as ''. An embedded zero byte is kept in the message, which is 36
// characters long.
TEST_F(Monitor, ABadFileStopsTheActivationWithItsLineInTheMessage) {
  using namespace std::string_literals;
  const struct {
    const char* what;
    std::string position;  // empty: no file
    std::string settings;
    QString error;
    QPoint place;
    std::uint32_t interval;
    bool bevels;
  } cases[] = {
      {"settings cut after line 4",
       "",
       "250\r\n1\r\n0\r\n1\r\n",
       QStringLiteral("'' is not a valid integer value."),
       {831, 649},
       250,
       false},
      {"letters in a colour",
       "",
       "250\r\n0\r\n0\r\n1\r\nred\r\n",
       QStringLiteral("'red' is not a valid integer value."),
       {831, 649},
       250,
       false},
      {"a zero byte in a colour",
       "",
       "250\r\n0\r\n1\r\n1\r\n12\0x\r\n"s,
       QString::fromUtf8("'12\0x' is not a valid integer value.", 36),
       {831, 649},
       250,
       true},
      {"position with a bad left",
       "40\r\n10 \r\n",
       "250\r\n0\r\n0\r\n1\r\n",
       QStringLiteral("'10 ' is not a valid integer value."),
       {831, 40},
       500,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is removed because an earlier case may have written it.
    std::filesystem::remove(DataFile("position.ini"));
    if (!c.position.empty()) WriteWholeFile(DataFile("position.ini"), c.position);
    WriteWholeFile(DataFile("settings.ini"), c.settings);
    Start();
    Activate();
    EXPECT_EQ(ErrorBoxText(), c.error);
    EXPECT_EQ(form1->pos(), c.place);
    EXPECT_EQ(form1->Timer1->Interval(), c.interval);  // lines before the bad one took effect
    EXPECT_EQ(form2->CheckBox2->isChecked(), c.bevels);
    EXPECT_FALSE(form1->Timer1->Enabled());
    EXPECT_FALSE(form1->windowFlags().testFlag(Qt::Tool));  // the taskbar button stays
    // The processor name comes before the files, so it is shown whatever the files hold.
    EXPECT_EQ(form1->StaticText1->Caption(), QStringLiteral("Intel(R) Pentium(R) 4 CPU 2.80GHz"));
    TearDown();
  }
}

TEST_F(Monitor, ASavedFileSetsBothWindows) {
  WriteWholeFile(DataFile("position.ini"), "12\r\n34\r\n");
  WriteWholeFile(DataFile("settings.ini"),
                 "50\r\n0\r\n0\r\n0\r\n255\r\n65280\r\n16711680\r\n0\r\n16777215\r\n255\r\n2\r\n");
  Start();
  Activate();
  ASSERT_EQ(OpenErrorBox(), nullptr) << ErrorBoxText().toStdString();
  // The first line is the top and the second is the left: "12, 34" gives (34, 12).
  EXPECT_EQ(form1->pos(), QPoint(34, 12));
  EXPECT_EQ(form2->SpinEdit1->Value(), 100);  // the field clamps, the timer does not
  EXPECT_EQ(form1->Timer1->Interval(), 50u);
  EXPECT_FALSE(form2->CheckBox2->isChecked());
  EXPECT_FALSE(form2->CheckBox3->isChecked());
  EXPECT_EQ(form1->StaticText1->BorderStyle(), TStaticBorder::None);
  EXPECT_EQ(form1->Gauge2->BorderStyle(), TGaugeBorder::None);
  EXPECT_EQ(form1->Gauge2->BackColor(), 0);
  EXPECT_EQ(form1->Gauge1->ForeColor(), 16777215);
  EXPECT_EQ(form1->TextTrayIcon1->FontColor(), 255);
  EXPECT_TRUE(form2->RadioButton2->isChecked());
  EXPECT_TRUE(form1->Timer1->Enabled());
}

// The start folder deleted under the program: the error is shown once, the design settings stay,
// no file is read or written (least of all in "/"), and Exit still ends the program.
TEST_F(Monitor, WithoutAStartFolderTheProgramRunsOnTheDesignSettings) {
  // The test stops if either file already exists at the root, since it later checks that none is
  // created there.
  for (const char* name : {"/settings.ini", "/position.ini"})
    ASSERT_FALSE(std::filesystem::exists(name)) << name << " is in the way of this test";
  Start(1, {{25}, {50}});
  WriteWholeFile(DataFile("settings.ini"), "2500\r\n");  // would stop the activation if it were read
  const std::filesystem::path back = std::filesystem::current_path();
  {
    TempFolder start;
    // The working folder is deleted while the process is inside it, so FormCreate cannot resolve
    // the current path.
    ASSERT_EQ(::chdir(start.Path().c_str()), 0);
    ASSERT_EQ(::rmdir(start.Path().c_str()), 0);
    RunGuarded([&] { form1->Logic().FormCreate(); });  // as the window's construction runs it
  }
  // The working folder is restored before the checks, so later tests run from a valid folder.
  std::filesystem::current_path(back);
  // On failure DataDirectory stays empty, and the reads and writes that follow are skipped.
  EXPECT_TRUE(form1->Logic().DataDirectory.empty());
  EXPECT_EQ(ErrorBoxText(), QStringLiteral("The start folder cannot be found (No such file or directory): the "
                                           "settings are neither read nor saved."));
  OpenErrorBox()->close();
  Flush();

  // Counts Closed signals so the test can prove that Exit closes the window exactly once.
  int closed = 0;
  QObject::connect(form1.get(), &TQtForm1::Closed, [&] { ++closed; });
  form1->show();
  Activate();
  Flush();
  EXPECT_EQ(OpenErrorBox(), nullptr);
  EXPECT_EQ(form1->Timer1->Interval(), 500u);  // the design interval: nothing was read
  EXPECT_TRUE(form1->Timer1->Enabled());
  form1->Exit1->trigger();
  Flush();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(OpenErrorBox(), nullptr);
  // An empty DataDirectory must not turn into a path at the root when Exit saves.
  for (const char* name : {"/settings.ini", "/position.ini"}) EXPECT_FALSE(std::filesystem::exists(name)) << name;
}

TEST_F(Monitor, AFailingSampleAtEveryTickOpensOneBox) {
  Start(1);
  // The registry block holds data without a processor object, so every load fails with the same
  // message.
  zelvo::testing::SamplerMachine broken;  // data without a processor object
  broken.Registry().PushBlock(platform::BuildPerfData({kLoadInterval, u"SIMULATED", {}}));
  Activate();
  SetMemory(2097152, 1048576);
  for (int i = 0; i < 3; ++i) emit form1->Timer1->Timer();
  int boxes = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++boxes;
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(ErrorBoxText(), QStringLiteral("Unable to locate the \"Processor\" performance object."));
  // Memory was set before the ticks, yet the memory caption stays "?": each tick stopped at the
  // failing load, while the timer kept running.
  EXPECT_EQ(form1->StaticText2->Caption(), QStringLiteral("?"));  // each tick ended at the load
  EXPECT_TRUE(form1->Timer1->Enabled());
}

}  // namespace
}  // namespace zelvo::test
