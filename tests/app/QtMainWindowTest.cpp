/*
 * Checks the Qt main window that the fixture builds with the logic on it: where each part sits,
 * the values each part starts with, what activation and timer ticks do to it, and which pixels
 * start a window drag. Parts are looked up by object name through Main, which throws when a name
 * or type is wrong, so a renamed part fails the test instead of crashing it. Activation and ticks
 * are driven by hand: Activate sends WindowActivate, and the tests emit the timer's signal
 * themselves instead of waiting for it.
 */
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "QtWindowsFixture.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/TaskbarButton.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo::test {
namespace {

using QtMainWindow = QtWindowsFixture;

// Geometries are relative to each part's parent. Panel1 sits on the form and leaves form pixels
// around it: two columns on the left and one row or column on each other side, which
// OnlyTheOuterFrameDragsTheWindow relies on.
TEST_F(QtMainWindow, PartsSitWhereTheyBelong) {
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
    // Panel1 is itself one of the cases and its parent is the form, so the parent check is skipped
    // for it.
    if (w != Main<QFrame>("Panel1")) {
      EXPECT_EQ(w->parentWidget(), Main<QFrame>("Panel1"));
    }
  }
  EXPECT_EQ(form->size(), QSize(193, 89));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Zelvo"));
  EXPECT_EQ(form->toolTip(), QStringLiteral("Click the outer border of the window and drag it into "
                                            "your favorite position!"));
}

// Read right after the fixture has built the logic on the parts, before Activate or any tick.
TEST_F(QtMainWindow, PartsStartWithTheirDesignValues) {
  EXPECT_EQ(form->font().family(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(form->font().pixelSize(), 11);
  for (QLabel* l : {Main<QLabel>("Label1"), Main<QLabel>("Label2")}) {
    EXPECT_EQ(l->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(l->font().pixelSize(), 11);
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(FontColorOf(*l), clWindowText);
  }
  EXPECT_EQ(Main<QLabel>("Label1")->text(), QStringLiteral("Core 1"));
  EXPECT_EQ(Main<QLabel>("Label2")->text(), QStringLiteral("Core 2"));
  for (TStaticText* t : {Main<TStaticText>("StaticText1"), Main<TStaticText>("StaticText2")}) {
    EXPECT_EQ(t->Caption(), QStringLiteral("?"));
    EXPECT_EQ(t->BorderStyle(), TStaticBorder::Sunken);
    EXPECT_EQ(t->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(t->font().pixelSize(), 9);
    EXPECT_EQ(ColorOf(*t), clBtnFace);
    EXPECT_EQ(FontColorOf(*t), clWindowText);
  }
  for (TGauge* g : {Main<TGauge>("Gauge1"), Main<TGauge>("Gauge2")}) {
    EXPECT_EQ(g->Progress(), 0);
    EXPECT_TRUE(g->ShowText());
    EXPECT_EQ(g->BorderStyle(), TGaugeBorder::Single);
    EXPECT_EQ(g->ForeColor(), clBlack);
    EXPECT_EQ(g->BackColor(), clWhite);
  }
  EXPECT_EQ(ColorOf(*form), clBtnFace);
  EXPECT_EQ(ColorOf(*Main<QFrame>("Panel1")), clBtnFace);
  EXPECT_FALSE(Main<TTimer>("Timer1")->Enabled());
  EXPECT_EQ(Main<TTimer>("Timer1")->Interval(), 500u);

  QMenu* menu = Main<QMenu>("PopupMenu1");
  QStringList items;
  // Separators are listed as "-", so the expected list shows where the menu's separator falls.
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(items, QStringList({"Restore window", "Settings", "About", "-", "Stay on top of other windows", "Exit"}));
  QAction* stayOnTop = Main<QAction>("Stayontopofotherwindows1");
  EXPECT_TRUE(stayOnTop->isCheckable());
  EXPECT_FALSE(stayOnTop->isChecked());
  // Index 4 is the entry right after the separator at index 3.
  EXPECT_EQ(menu->actions().at(4), stayOnTop);

  TTextTrayIcon* tray = Main<TTextTrayIcon>("TextTrayIcon1");
  EXPECT_EQ(tray->Text(), QStringLiteral("?"));
  EXPECT_EQ(tray->Hint(), QStringLiteral("Zelvo"));
  EXPECT_EQ(tray->FontColor(), clWhite);
  EXPECT_EQ(tray->Font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(tray->Font().pixelSize(), 11);
  EXPECT_EQ(tray->PopupMenu(), menu);
  EXPECT_TRUE(tray->MinimizeToTray());
}

// Qt's activation reaches the logic, which keeps the window off the taskbar and starts the timer;
// the timer's ticks reach it too.
TEST_F(QtMainWindow, ActivationAndTicksReachTheLogic) {
  // Sends the same WindowActivate event Qt would, so the logic's activation handling runs without
  // a real window manager.
  Activate();
  EXPECT_EQ(OpenErrorBox(), nullptr);
  EXPECT_EQ(Main<TStaticText>("StaticText1")->Caption(), QStringLiteral("Test CPU"));
  // Bottom-right corner of the fixed work area: 1024 - 193 = 831 and 738 - 89 = 649.
  EXPECT_EQ(form->pos(), QPoint(831, 649));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(KeptOffTaskbar(*form));
  TTimer* timer = Main<TTimer>("Timer1");
  EXPECT_TRUE(timer->Enabled());
  EXPECT_TRUE(timer->Running());

  // The tick reads this scripted load into Gauge1. Memory stays at the fixture's 2097152 total
  // with 1048576 available, which gives the 50% below and the tray text 50.
  readings->loads = {57};
  // Emitting the signal runs one tick at once, whatever the timer's interval.
  emit timer->Timer();
  EXPECT_EQ(Main<TGauge>("Gauge1")->Progress(), 57);
  EXPECT_EQ(Main<TStaticText>("StaticText2")->Caption(),
            QStringLiteral("Installed Memory: 2097152kb\rAvailable: 1048576kb (50%)"));
  EXPECT_EQ(Main<TTextTrayIcon>("TextTrayIcon1")->Text(), QStringLiteral("50"));
}

// A tick that changes every figure repaints the parts, and posts nothing more: no part asks the
// panel, which has no layout, to lay out again.
TEST_F(QtMainWindow, TicksAskNoLayout) {
  form->show();
  Activate();
  // Counts LayoutRequest events reaching the watched objects and returns false, so every event
  // still reaches its target.
  struct LayoutRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::LayoutRequest) ++count;
      return false;
    }
  } requests;
  QFrame* panel = Main<QFrame>("Panel1");
  panel->installEventFilter(&requests);
  form->installEventFilter(&requests);
  TTimer* timer = Main<TTimer>("Timer1");
  // Four ticks with new loads on both cores and new available memory, so every figure changes each
  // time.
  for (int load : {12, 34, 56, 78}) {
    readings->loads = {load, load};
    // Last pass, load 78: 1048576 + 1024 * 78 = 1128448 kb available of 2097152 is 53.8%, shown as
    // 53%, so the percentage is cut down, not rounded.
    desktop.SetMemory(2097152, 1048576 + 1024 * load);
    emit timer->Timer();
    // Flush delivers posted events, so any LayoutRequest a tick caused reaches the filter before
    // the count is read.
    Flush();
  }
  EXPECT_EQ(Main<TStaticText>("StaticText2")->Caption(),
            QStringLiteral("Installed Memory: 2097152kb\rAvailable: 1128448kb (53%)"));
  EXPECT_EQ(requests.count, 0);
}

// Presses the left button on a widget and drags by (30, 20).
void PressAndDrag(QWidget& form, QWidget& target, QPoint local) {
  // The press reaches the target at its local point. The move and release go to the form, at the
  // end point mapped from global into form coordinates.
  const QPointF global = target.mapToGlobal(QPointF(local));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &press);
  const QPointF to = global + QPointF(30, 20);
  // No button changes during the move but the left one is held, hence NoButton as the cause and
  // LeftButton in the held set.
  QMouseEvent move(QEvent::MouseMove, form.mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, form.mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&form, &release);
}

// Form pixels outside Panel1 must drag the window: rows 0 and 88 and columns 0, 1 and 192, from
// the 193 x 89 form and the panel at (2, 1). Presses on the panel or on anything in it must not.
TEST_F(QtMainWindow, OnlyTheOuterFrameDragsTheWindow) {
  form->move(300, 300);
  form->show();
  Flush();
  const struct {
    const char* where;
    QWidget* target;
    QPoint local;
    bool moves;
  } cases[] = {
      {"left frame", form, {0, 40}, true},
      {"left frame, second column", form, {1, 80}, true},
      {"top frame", form, {100, 0}, true},
      {"right frame", form, {192, 50}, true},
      {"bottom frame", form, {100, 88}, true},
      {"panel", Main<QFrame>("Panel1"), {1, 1}, false},
      {"gauge", Main<TGauge>("Gauge1"), {10, 5}, false},
      {"label", Main<QLabel>("Label2"), {5, 5}, false},
      {"memory text", Main<TStaticText>("StaticText2"), {20, 10}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // Taken for each case, since every moving case shifts the window by (30, 20) for the next one.
    const QPoint before = form->pos();
    PressAndDrag(*form, *c.target, c.local);
    EXPECT_EQ(form->pos(), c.moves ? before + QPoint(30, 20) : before);
  }
}

}  // namespace
}  // namespace zelvo::test
