/*
 * Tests for the main window built by Form1Fixture: the layout and design values of its parts, what
 * FormCreate resets, what activation reads and where it places the window, what each timer tick
 * does to the gauges, memory text and tray icon, how tick failures are reported, and which clicks
 * drag the window. Most tests call the logic directly through form->Logic(), while some send Qt
 * events or emit the timer's signal so that the window's own wiring runs. Processor figures come
 * from the fixture's scripted readings and memory figures from its desktop. CpuCount, GaugeTurn,
 * TopMostApplied and WindowHidden are shared globals that the tests both set and check.
 */
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <filesystem>

#include "Form1Fixture.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/TaskbarButton.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo::test {
namespace {

using Form1 = Form1Fixture;

// Each part is found by its object name, and its geometry is relative to its parent. Every part
// other than Panel1 must be a child of Panel1.
TEST_F(Form1, PartsSitWhereTheyBelong) {
  const struct {
    const char* name;
    QRect place;
  } cases[] = {
      {"Panel1", {2, 1, 190, 87}},      {"Gauge1", {48, 26, 135, 13}}, {"Label1", {8, 26, 36, 14}},
      {"Label2", {8, 39, 36, 14}},      {"Gauge2", {48, 40, 135, 13}}, {"StaticText2", {6, 57, 177, 25}},
      {"StaticText1", {5, 5, 180, 17}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.place);
    if (w != form->Panel1) {
      EXPECT_EQ(w->parentWidget(), form->Panel1);
    }
  }
  // At 193 x 89 the right frame column is x 192 and the bottom frame row is y 88, which the drag
  // test uses.
  EXPECT_EQ(form->size(), QSize(193, 89));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvo"));
  EXPECT_EQ(form->toolTip(), QStringLiteral("Click the outer border of the window and drag it into "
                                            "your favorite position!"));
}

TEST_F(Form1, PartsStartWithTheirDesignValues) {
  EXPECT_EQ(form->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(form->font().pixelSize(), 11);
  for (QLabel* l : {form->Label1, form->Label2}) {
    EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(l->font().pixelSize(), 11);
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(FontColorOf(*l), clWindowText);
  }
  EXPECT_EQ(form->Label1->text(), QStringLiteral("Core 1"));
  EXPECT_EQ(form->Label2->text(), QStringLiteral("Core 2"));
  for (TStaticText* t : {form->StaticText1, form->StaticText2}) {
    EXPECT_EQ(t->Caption(), QStringLiteral("?"));
    EXPECT_EQ(t->BorderStyle(), TStaticBorder::Sunken);
    EXPECT_EQ(t->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(t->font().pixelSize(), 9);
    EXPECT_EQ(ColorOf(*t), clBtnFace);
    EXPECT_EQ(FontColorOf(*t), clWindowText);
  }
  for (TGauge* g : {form->Gauge1, form->Gauge2}) {
    EXPECT_EQ(g->Progress(), 0);
    EXPECT_TRUE(g->ShowText());
    EXPECT_EQ(g->BorderStyle(), TGaugeBorder::Single);
    EXPECT_EQ(g->ForeColor(), clBlack);
    EXPECT_EQ(g->BackColor(), clWhite);
  }
  EXPECT_EQ(ColorOf(*form), clBtnFace);
  EXPECT_EQ(ColorOf(*form->Panel1), clBtnFace);
  // The timer starts disabled, and only a successful activation enables it.
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 500u);

  QStringList items;
  // Separators are recorded as "-" so the menu can be compared as one string per entry.
  for (QAction* a : form->PopupMenu1->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, QStringList({"Restore window", "Settings", "About", "-", "Stay on top of other windows", "Exit"}));
  EXPECT_TRUE(form->Stayontopofotherwindows1->isCheckable());
  EXPECT_FALSE(form->Stayontopofotherwindows1->isChecked());
  // The stay-on-top item is index 4 because the separator takes index 3.
  EXPECT_EQ(form->PopupMenu1->actions().at(4), form->Stayontopofotherwindows1);

  TTextTrayIcon* tray = form->TextTrayIcon1;
  EXPECT_EQ(tray->Text(), QStringLiteral("?"));
  EXPECT_EQ(tray->Hint(), QStringLiteral("Zelvo"));
  EXPECT_EQ(tray->FontColor(), clWhite);
  EXPECT_EQ(tray->Font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(tray->Font().pixelSize(), 11);
  EXPECT_EQ(tray->PopupMenu(), form->PopupMenu1);
  EXPECT_TRUE(tray->MinimizeToTray());
}

// The globals are set to values other than the expected ones first, so the checks prove that
// FormCreate resets them. DataDirectory is cleared so the check shows that it is refilled from the
// process's working directory.
TEST_F(Form1, CreationRecordsTheFolderAndResetsTheFlags) {
  CpuCount = 4;
  GaugeTurn = 0;
  TopMostApplied = 1;
  WindowHidden = 1;
  form->Logic().DataDirectory.clear();
  form->Logic().FormCreate();
  EXPECT_EQ(form->Logic().DataDirectory, std::filesystem::current_path().string());
  EXPECT_EQ(CpuCount, 0);
  EXPECT_EQ(GaugeTurn, 1);
  EXPECT_EQ(TopMostApplied, 0);
  EXPECT_EQ(WindowHidden, 0);
}

// Sends a real WindowActivate event, so activation runs through the window's event handling rather
// than through a direct call.
void Activate(QWidget& w) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&w, &activate);
}

TEST_F(Form1, ActivationShowsTheNamePlacesTheWindowAndStartsTheTimer) {
  // The name has doubled spaces and padding at both ends. The caption keeps one space for each run
  // of spaces, including the leading and trailing runs.
  readings->name = "  Intel(R)  Pentium(R)  4  ";
  readings->count = 2;
  Activate(*form);
  EXPECT_EQ(OpenErrorBox(), nullptr);
  EXPECT_EQ(form->StaticText1->Caption(), QStringLiteral(" Intel(R) Pentium(R) 4 "));
  EXPECT_EQ(CpuCount, 2);
  // The bottom-right corner of the work area: 1024 - 193 = 831 and 738 - 89 = 649.
  EXPECT_EQ(form->pos(), QPoint(831, 649));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(KeptOffTaskbar(*form));
  EXPECT_TRUE(form->Timer1->Enabled());

  // Later activations (after a dialog, say) leave a dragged window where it is and read no file.
  form->move(10, 20);
  // Reading this file would move the window to x 6, y 5. Because the window stays at (10, 20), the
  // second activation neither reads the file nor places the window.
  WriteDataFile("position.ini", "5\r\n6\r\n");
  Activate(*form);
  EXPECT_EQ(form->pos(), QPoint(10, 20));
}

// The name, the count and the placement are already done when the settings file fails. The Tool
// flag, the taskbar change and the timer come after it, so none of them happens.
TEST_F(Form1, ABadSettingsFileStopsTheActivation) {
  WriteDataFile("settings.ini", "abc\r\n");
  Activate(*form);
  EXPECT_EQ(ErrorBoxText(), QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(form->StaticText1->Caption(), QStringLiteral("Test CPU"));
  EXPECT_EQ(CpuCount, 1);
  EXPECT_EQ(form->pos(), QPoint(831, 649));
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(KeptOffTaskbar(*form));
  EXPECT_FALSE(form->Timer1->Enabled());
}

// The second screen is 800 x 570 and lies at x 1024. Each saved file holds the top line first,
// then the left line. For "100, 1700" the window is pulled back to 1024 + 800 - 193 = 1631. For
// "900, 1300" it is pulled up to 570 - 89 = 481. A place that straddles a screen edge falls back
// to the primary corner (831, 649).
TEST_F(Form1, ASavedPlaceOffEveryScreenMovesOntoTheNearestWorkArea) {
  const QRect second(1024, 0, 800, 570);  // a smaller screen to the right
  const struct {
    const char* saved;
    QPoint place;
  } cases[] = {
      {"-500\r\n-500\r\n", {0, 0}},      // far off at the top left
      {"700\r\n1000\r\n", {831, 649}},   // over the panel and across the edge
      {"100\r\n1700\r\n", {1631, 100}},  // half off the second screen's right edge
      {"300\r\n1100\r\n", {1100, 300}},  // fully on the second screen: stays
      {"900\r\n1300\r\n", {1300, 481}},  // below the second screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // The window is rebuilt for each case so that each activation is the first one, the only one
    // that reads position.ini.
    Build(kBottomPanelArea, {second});
    WriteDataFile("position.ini", c.saved);
    form->Logic().FormActivate();
    EXPECT_EQ(form->pos(), c.place);
  }
  // The file keeps what it held until Exit writes the new place.
  EXPECT_EQ(zelvo::testing::ReadWholeFile(data.File("position.ini")), "900\r\n1300\r\n");
}

// With a left panel the work area still ends at x 1024, which gives 831. A right panel ends it at
// 964, giving 964 - 193 = 771. With no bottom panel the bottom is 768, giving 768 - 89 = 679.
TEST_F(Form1, PlacedInTheBottomRightCornerOfTheWorkArea) {
  const struct {
    const char* panel;
    QRect workArea;
    QPoint place;
  } cases[] = {
      {"bottom", {0, 0, 1024, 738}, {831, 649}}, {"left", {60, 0, 964, 768}, {831, 679}},
      {"right", {0, 0, 964, 768}, {771, 679}},   {"top", {0, 30, 1024, 738}, {831, 679}},
      {"none", {0, 0, 1024, 768}, {831, 679}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    Build(c.workArea);
    form->Logic().FormActivate();
    EXPECT_EQ(form->pos(), c.place);
    // The whole window, frame included, must lie inside the work area.
    EXPECT_TRUE(c.workArea.contains(form->frameGeometry()));
  }
}

// Which gauge each tick changed: 1, 2 or 0 for neither.
std::vector<int> TickGauges(TQtForm1& form, int ticks) {
  std::vector<int> changed;
  for (int i = 0; i < ticks; ++i) {
    const int before1 = form.Gauge1->Progress();
    const int before2 = form.Gauge2->Progress();
    form.Logic().Timer1Timer();
    // Gauge1 is checked first, so only one gauge is counted per tick. A tick whose new value
    // equals the old value also counts as 0.
    changed.push_back(form.Gauge1->Progress() != before1 ? 1 : form.Gauge2->Progress() != before2 ? 2 : 0);
  }
  return changed;
}

// queried records which processor index each tick asked for. Only with two processors do the ticks
// alternate between index 0 and index 1, and between Gauge1 and Gauge2. Any other count always
// queries 0 and feeds Gauge1.
TEST_F(Form1, TicksServeTheSecondGaugeOnlyWithExactlyTwoProcessors) {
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
    Build(kBottomPanelArea);
    // The count must be set before FormActivate, which copies it into CpuCount. The queried list
    // is then cleared so that only the ticks' queries are compared.
    readings->count = c.count;
    form->Logic().FormActivate();
    readings->queried.clear();
    // All four loads differ, so every tick changes the gauge it serves.
    readings->loads = {10, 20, 30, 40};
    EXPECT_EQ(TickGauges(*form, 4), c.changed);
    EXPECT_EQ(readings->queried, c.queried);
    if (c.count != 2) {
      EXPECT_EQ(form->Gauge2->Progress(), 0);
    }
  }
}

// Loads are clamped to 0..100: 130 shows as 100 and -2 shows as 0.
TEST_F(Form1, TicksKeepGaugeValuesInRange) {
  form->Logic().FormActivate();
  const struct {
    int load;
    int shown;
  } cases[] = {{100, 100}, {130, 100}, {-2, 0}, {57, 57}};
  for (const auto& c : cases) {
    readings->loads = {c.load};
    form->Logic().Timer1Timer();
    EXPECT_EQ(form->Gauge1->Progress(), c.shown);
  }
}

// The percentage is available * 100 / total, truncated: 1 of 3 gives 33, and 2147483646 of
// 2147483647 gives 99, not 100. A total of 0 shows 0% instead of failing. The tray shows the
// percentage alone.
TEST_F(Form1, TicksWriteTheMemoryAndTrayTexts) {
  const struct {
    std::uint64_t total, available;
    const char* memory;
    const char* tray;
  } cases[] = {
      {2097152, 1048576, "Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)", "50"},
      {3, 1, "Installed Memory: 3kb\rAvailable: 1kb (33%)", "33"},
      {2147483647, 2147483646, "Installed Memory: 2147483647kb\rAvailable: 2147483646kb (99%)", "99"},
      {0, 0, "Installed Memory: 0kb\rAvailable: 0kb (0%)", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memory);
    desktop.SetMemory(c.total, c.available);
    form->Logic().Timer1Timer();
    EXPECT_EQ(form->StaticText2->Caption(), QString::fromLatin1(c.memory));
    EXPECT_EQ(form->TextTrayIcon1->Text(), QString::fromLatin1(c.tray));
  }
}

// The choice is checked before activation, yet activation does not apply it. The first tick
// applies it and sets TopMostApplied. Unchecking afterwards has no effect, because later ticks
// skip the step.
TEST_F(Form1, TheFirstTickAppliesTheStayOnTopChoiceAndLaterTicksDoNot) {
  form->Stayontopofotherwindows1->setChecked(true);
  form->Logic().FormActivate();
  EXPECT_FALSE(form->StaysOnTop());
  form->Logic().Timer1Timer();
  EXPECT_TRUE(form->StaysOnTop());
  EXPECT_EQ(TopMostApplied, 1);
  form->Stayontopofotherwindows1->setChecked(false);
  form->Logic().Timer1Timer();
  EXPECT_TRUE(form->StaysOnTop());
}

// Counts the message boxes that are visible among the top-level widgets.
int VisibleBoxes() {
  int boxes = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++boxes;
  return boxes;
}

TEST_F(Form1, AFailureAtEveryTickIsShownOnceUntilATickSucceedsOrAnotherFailureComes) {
  form->Logic().FormActivate();
  readings->loadError = "Unable to read the performance data";
  // The ticks go through the timer's signal, so the window's own connection and error handling
  // run. The shown text adds a final period to the failure message.
  for (int i = 0; i < 3; ++i) emit form->Timer1->Timer();
  EXPECT_EQ(VisibleBoxes(), 1);
  EXPECT_EQ(ErrorBoxText(), QStringLiteral("Unable to read the performance data."));
  EXPECT_EQ(readings->queried.size(), 3u);                       // every tick tried again
  EXPECT_EQ(form->StaticText2->Caption(), QStringLiteral("?"));  // the tick ended at the load

  // OK, and the same failure keeps coming: the program stays usable.
  CloseErrorBox();
  // The same failure repeating after OK opens no new box.
  for (int i = 0; i < 3; ++i) emit form->Timer1->Timer();
  EXPECT_EQ(VisibleBoxes(), 0);

  // Another failure is shown at once.
  readings->loadError = "Unable to read the processor count";
  emit form->Timer1->Timer();
  EXPECT_EQ(ErrorBoxText(), QStringLiteral("Unable to read the processor count."));
  CloseErrorBox();

  // After a good tick, the first failure is news again.
  readings->loadError.clear();
  // A tick that succeeds forgets the last failure, so the same message opens a box again.
  emit form->Timer1->Timer();
  EXPECT_EQ(VisibleBoxes(), 0);
  readings->loadError = "Unable to read the processor count";
  emit form->Timer1->Timer();
  EXPECT_EQ(ErrorBoxText(), QStringLiteral("Unable to read the processor count."));
}

// Presses the left button on a widget and drags by (30, 20).
void PressAndDrag(TQtForm1& form, QWidget& target, QPoint local) {
  // The press goes to the target widget, while the move and the release go to the form, 30 px
  // right and 20 px down in global coordinates. During the move the left button is reported as
  // held.
  const QPointF global = target.mapToGlobal(QPointF(local));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &press);
  const QPointF to = global + QPointF(30, 20);
  QMouseEvent move(QEvent::MouseMove, form.mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, form.mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&form, &release);
}

// Panel1 covers x 2..191 and y 1..87 of the window. That leaves columns 0 and 1, row 0, column 192
// and row 88 as frame, while every child area must not drag.
TEST_F(Form1, OnlyTheOuterFrameDragsTheWindow) {
  form->move(300, 300);
  form->show();
  Flush();
  const struct {
    const char* where;
    QWidget* target;
    QPoint local;
    bool moves;
  } cases[] = {
      {"left frame", form.get(), {0, 40}, true},
      {"left frame, second column", form.get(), {1, 80}, true},
      {"top frame", form.get(), {100, 0}, true},
      {"right frame", form.get(), {192, 50}, true},
      {"bottom frame", form.get(), {100, 88}, true},
      {"panel", form->Panel1, {1, 1}, false},
      {"gauge", form->Gauge1, {10, 5}, false},
      {"label", form->Label2, {5, 5}, false},
      {"memory text", form->StaticText2, {20, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // The start position is taken anew for each case, because the cases that drag accumulate their
    // moves.
    const QPoint before = form->pos();
    PressAndDrag(*form, *c.target, c.local);
    EXPECT_EQ(form->pos(), c.moves ? before + QPoint(30, 20) : before);
  }
}

}  // namespace
}  // namespace zelvo::test
