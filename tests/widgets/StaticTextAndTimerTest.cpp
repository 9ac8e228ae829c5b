/*
 * Tests TStaticText, whose caption is kept as given while the shown text breaks lines on a
 * carriage return, and whose border style maps to a QFrame shape and shadow. Also tests TTimer,
 * which runs only while it is enabled with a non-zero interval, whatever order the two are set in.
 */
#include <gtest/gtest.h>

#include "QtTestApp.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/Timer.h"

namespace zelvo {
namespace {

TEST(StaticText, ACarriageReturnAloneBreaksTheLine) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"a\rb", "a\nb"}, {"a\r\nb", "a\nb"}, {"a\nb", "a\nb"}, {"?", "?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    TStaticText t;
    t.SetCaption(QString::fromLatin1(c.caption));
    EXPECT_EQ(t.Caption(), QString::fromLatin1(c.caption));
    // Caption returns the text as set. The shown text turns a lone CR and a CRLF alike into one
    // LF.
    EXPECT_EQ(t.text(), QString::fromLatin1(c.shown));
  }
}

TEST(StaticText, BorderStyles) {
  const struct {
    TStaticBorder border;
    QFrame::Shape shape;
    QFrame::Shadow shadow;
  } cases[] = {{TStaticBorder::None, QFrame::NoFrame, QFrame::Plain},
               {TStaticBorder::Single, QFrame::Box, QFrame::Plain},
               {TStaticBorder::Sunken, QFrame::Panel, QFrame::Sunken}};
  for (const auto& c : cases) {
    TStaticText t;
    t.SetBorderStyle(c.border);
    EXPECT_EQ(t.frameShape(), c.shape);
    // The shadow is checked only when there is a frame, since it is not drawn without one.
    if (c.shape != QFrame::NoFrame) {
      EXPECT_EQ(t.frameShadow(), c.shadow);
    }
  }
}

TEST(Timer, RunsOnlyWhenEnabledWithAnIntervalAboveZero) {
  const struct {
    bool enabled;
    std::uint32_t interval;
    bool running;
  } cases[] = {{false, 500, false}, {true, 500, true},         {true, 0, false},
               {true, 100, true},   {true, 0xFFFFFFFFu, true}, {false, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    TTimer t;
    t.SetInterval(c.interval);
    t.SetEnabled(c.enabled);
    EXPECT_EQ(t.Running(), c.running);
    EXPECT_EQ(t.Interval(), c.interval);
  }
  // Enabling first and then setting the interval shows that Running is re-evaluated on each
  // setter: an interval of 0 stops the timer and 500 starts it again.
  TTimer t;
  t.SetEnabled(true);
  t.SetInterval(0);
  EXPECT_FALSE(t.Running());
  t.SetInterval(500);
  EXPECT_TRUE(t.Running());
}

}  // namespace
}  // namespace zelvo
