/*
 * Tests TGauge, a progress bar that clamps its value to 0–100 and can print a percentage. The
 * tests cover the clamped value and its text, paint events counted by an event filter so that only
 * changes of the shown value repaint, ChangedArea checked against a pixel diff of two grabs, text
 * rendering compared to a reference drawn by hand, and the colours of the fill, the rest and the
 * border.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <climits>

#include "QtTestApp.h"
#include "app/qt/widgets/Gauge.h"

namespace zelvo {
namespace {

// An event filter that counts paint events reaching the watched widget. It returns false so that
// the paint still happens.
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
  // The first paints after show are flushed before the counter is installed, so they are not
  // counted in any step.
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

// A tick repaints only the changed area: every pixel that differs between the two values, each
// drawn whole, must lie inside it, or the window would keep stale pixels.
TEST(Gauge, ChangedAreaHoldsEveryPixelThatDiffers) {
  const struct {
    int from, to;
  } steps[] = {{0, 1}, {37, 81}, {81, 37}, {9, 10}, {99, 100}, {100, 0}, {50, 51}, {0, 100}, {45, 55}};
  for (TGaugeBorder border : {TGaugeBorder::Single, TGaugeBorder::None})
    for (bool text : {true, false})
      for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << s.from << " to " << s.to << " text " << text << " border "
                                        << static_cast<int>(border));
        TGauge g;
        g.resize(135, 13);
        g.SetBorderStyle(border);
        g.SetShowText(text);
        g.SetProgress(s.from);
        const QImage before = g.grab().toImage();
        // ChangedArea is asked for before the value moves, using the old and new values. The
        // region must then cover every pixel that the later grab finds different.
        const QRegion area = g.ChangedArea(s.from, s.to);
        g.SetProgress(s.to);
        const QImage after = g.grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        int differing = 0;
        for (int y = 0; y < before.height(); ++y)
          for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
              ++differing;
              EXPECT_TRUE(area.contains(QPoint(x, y))) << "pixel " << x << "," << y << " changed outside";
            }
        EXPECT_GT(differing, 0);  // the two values must look different, or nothing was checked
      }
}

// The text is drawn only over the parts it can reach; at every value the gauge must look as it
// does when the text is drawn over both parts, each clipped to its own.
TEST(Gauge, TextLeftOutOfAPartItCannotReachChangesNoPixel) {
  for (TGaugeBorder border : {TGaugeBorder::Single, TGaugeBorder::None}) {
    TGauge g;
    g.resize(135, 13);
    g.SetBorderStyle(border);
    g.SetBackColor(0xFFFFFF);
    g.SetForeColor(0x800000);
    for (int value = g.MinValue; value <= g.MaxValue; ++value) {
      SCOPED_TRACE(testing::Message() << "value " << value << " border " << static_cast<int>(border));
      g.SetProgress(value);
      const QImage shown = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
      QImage whole(shown.size(), QImage::Format_RGB32);
      {
        QPainter p(&whole);
        // The reference drawing uses a one-pixel black frame around the outer edge, and the bar is
        // drawn inside it. With no border, the bar fills the whole image.
        const QRect inner = border == TGaugeBorder::Single ? whole.rect().adjusted(1, 1, -1, -1) : whole.rect();
        if (border == TGaugeBorder::Single) {
          p.setPen(Qt::black);
          p.drawRect(whole.rect().adjusted(0, 0, -1, -1));
        }
        // Split point of the bar, using integer division. For example, with a 135-pixel-wide gauge
        // and a border, inner starts at x 1 with width 133, so at 50 the edge is 1 + 6650 / 100 =
        // 67.
        const int edge = inner.left() + inner.width() * value / 100;
        const QRect done(inner.left(), inner.top(), edge - inner.left(), inner.height());
        const QRect rest(edge, inner.top(), inner.right() + 1 - edge, inner.height());
        // SetForeColor(0x800000) in the TColor byte order is QColor(0, 0, 0x80), and 0xFFFFFF is
        // white.
        const QColor back = Qt::white, fore = QColor(0, 0, 0x80);
        p.fillRect(rest, back);
        p.fillRect(done, fore);
        p.setFont(g.font());
        // The percentage is drawn twice over the whole inner rect, each time clipped to one part:
        // in the progress colour over the rest and in the background colour over the done part, so
        // it contrasts on both sides.
        p.setClipRect(rest);
        p.setPen(fore);
        p.drawText(inner, Qt::AlignCenter, g.PercentText());
        p.setClipRect(done);
        p.setPen(back);
        p.drawText(inner, Qt::AlignCenter, g.PercentText());
      }
      // The grab was converted to RGB32 like the reference, so QImage equality compares pixels
      // rather than formats.
      ASSERT_EQ(shown, whole);
    }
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
  // With a 102-pixel width and the border, the inner columns run from x 1 to 100. At 50%, the
  // first column is in the done part and column 100 is in the rest.
  EXPECT_EQ(single.pixelColor(1, 6), QColor(0, 0, 255));    // done part
  EXPECT_EQ(single.pixelColor(100, 6), QColor(255, 0, 0));  // rest

  g.SetBorderStyle(TGaugeBorder::None);
  g.SetProgress(100);
  QImage none = g.grab().toImage();
  // With no border and the value at 100, the done colour reaches even the corner pixels.
  EXPECT_EQ(none.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(none.pixelColor(101, 12), QColor(0, 0, 255));
}

}  // namespace
}  // namespace zelvo
