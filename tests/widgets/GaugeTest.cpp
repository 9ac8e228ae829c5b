#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <climits>

#include "QtTestApp.h"
#include "app/qt/widgets/Gauge.h"

namespace zelvo {
namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(Gauge, ValuesOutsideTheRangeStayAtTheNearestLimit) {
  const struct {
    int in;
    int shown;
    const char* text;
  } cases[] = {{0, 0, "0%"},  {57, 57, "57%"},        {100, 100, "100%"}, {101, 100, "100%"},
               {-3, 0, "0%"}, {INT_MAX, 100, "100%"}, {INT_MIN, 0, "0%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    TGauge g;
    g.SetProgress(c.in);
    EXPECT_EQ(g.Progress(), c.shown);
    EXPECT_EQ(g.PercentText(), QString::fromLatin1(c.text));
  }
}

TEST(Gauge, RepaintsOnlyWhenTheShownValueChanges) {
  TGauge g;
  g.resize(135, 13);
  g.show();
  test::Flush();
  PaintCounter counter;
  g.installEventFilter(&counter);

  const struct {
    int value;
    int paints;  // paint events this step causes
  } steps[] = {{40, 1}, {40, 0}, {150, 1}, {200, 0}, {100, 0}, {-1, 1}, {0, 0}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.value);
    counter.paints = 0;
    g.SetProgress(s.value);
    test::Flush();
    EXPECT_EQ(counter.paints, s.paints);
  }
}

TEST(Gauge, FillsTheBarInProgressColourAndDrawsTheBorder) {
  TGauge g;
  g.resize(102, 13);
  g.SetShowText(false);
  g.SetBackColor(0x0000FF);  // red
  g.SetForeColor(0xFF0000);  // blue
  g.SetProgress(50);
  QImage single = g.grab().toImage();
  EXPECT_EQ(single.pixelColor(0, 0), QColor(0, 0, 0));      // border
  EXPECT_EQ(single.pixelColor(1, 6), QColor(0, 0, 255));    // done part
  EXPECT_EQ(single.pixelColor(100, 6), QColor(255, 0, 0));  // rest

  g.SetBorderStyle(TGaugeBorder::None);
  g.SetProgress(100);
  QImage none = g.grab().toImage();
  EXPECT_EQ(none.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(none.pixelColor(101, 12), QColor(0, 0, 255));
}

}  // namespace
}  // namespace zelvo
