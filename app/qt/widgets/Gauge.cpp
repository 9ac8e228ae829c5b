/*
 * Paints a bar whose fill reaches the share of the inner width that the progress stands for, with
 * the percentage centred over it. Each setter repaints only on a change. SetProgress repaints just
 * the strip between the old and new fill edges, plus the text's area. That area is cached in
 * textRoom_, and a null rect marks the cache as stale: border, font and size changes clear it, so
 * the next TextRoom call measures again.
 */
#include "app/qt/widgets/Gauge.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace zelvo {

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetProgress(int value) {
  const int clamped = std::clamp(value, MinValue, MaxValue);
  // Clamping can leave the value unchanged. On a 0 to 100 bar, 120 and then 150 both show 100, so
  // the second call repaints nothing.
  if (clamped == progress_) return;
  const QRegion changed = ChangedArea(progress_, clamped);
  progress_ = clamped;
  update(changed);
}

void TGauge::SetShowText(bool show) {
  if (show == showText_) return;
  showText_ = show;
  update();
}

void TGauge::SetBorderStyle(TGaugeBorder border) {
  if (border == border_) return;
  border_ = border;
  textRoom_ = QRect();
  update();
}

void TGauge::SetBackColor(TColor color) {
  if (color == backColor_) return;
  backColor_ = color;
  update();
}

void TGauge::SetForeColor(TColor color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  update();
}

QString TGauge::PercentText() const { return TextOf(progress_); }

QString TGauge::TextOf(int value) const {
  // Integer division truncates. On a 0 to 100 range, 57 gives 5700 / 100 = 57, which reads "57%".
  return QString::number(value * 100 / (MaxValue - MinValue)) + QLatin1Char('%');
}

QRect TGauge::Inner() const { return border_ == TGaugeBorder::Single ? rect().adjusted(1, 1, -1, -1) : rect(); }

int TGauge::FillEdge(int value) const {
  const QRect inner = Inner();
  // Example: with an inner rect from x = 1 that is 98 wide, 50 on a 0 to 100 range gives 1 + 98 *
  // 50 / 100 = 50.
  return inner.left() + inner.width() * (value - MinValue) / (MaxValue - MinValue);
}

QRegion TGauge::ChangedArea(int from, int to) const {
  const QRect inner = Inner();
  const int left = std::min(FillEdge(from), FillEdge(to));
  const int right = std::max(FillEdge(from), FillEdge(to));
  QRegion area(QRect(left, inner.top(), right - left, inner.height()));
  if (showText_) area += TextRoom();
  return area;
}

// Where any of the texts can be drawn: measured once for the font, size and border.
QRect TGauge::TextRoom() const {
  if (textRoom_.isNull()) {
    const QRect inner = Inner();
    const QFontMetrics metrics(font());
    QRect room;
    // Unites the boxes of every value's text, so the room covers whichever percentage is shown
    // later.
    for (int value = MinValue; value <= MaxValue; ++value)
      room |= metrics.boundingRect(inner, Qt::AlignCenter, TextOf(value));
    // Antialiased glyphs may reach a pixel past their box.
    textRoom_ = room.adjusted(-2, -2, 2, 2) & inner;
  }
  return textRoom_;
}

void TGauge::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) textRoom_ = QRect();
  QWidget::changeEvent(event);
}

void TGauge::resizeEvent(QResizeEvent* event) {
  textRoom_ = QRect();
  QWidget::resizeEvent(event);
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect inner = Inner();
  if (border_ == TGaugeBorder::Single) {
    p.setPen(ColorFromValue(clBlack));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QColor back = ColorFromValue(backColor_);
  const QColor fore = ColorFromValue(foreColor_);
  const int edge = FillEdge(progress_);
  const QRect done(inner.left(), inner.top(), edge - inner.left(), inner.height());
  // QRect::right() is one pixel short of the far edge, hence the + 1; the rest runs from the fill
  // edge to the inner rect's end.
  const QRect rest(edge, inner.top(), inner.right() + 1 - edge, inner.height());
  p.fillRect(rest, back);
  p.fillRect(done, fore);
  if (!showText_) return;
  // The text takes the opposite colour over each part, so it reads on both. A part the text
  // cannot reach is not drawn on: each drawing lays the text out anew.
  const QString text = PercentText();
  const QRect room = TextRoom();
  p.setFont(font());
  if (rest.intersects(room)) {
    p.setClipRect(rest);
    p.setPen(fore);
    p.drawText(inner, Qt::AlignCenter, text);
  }
  if (done.intersects(room)) {
    p.setClipRect(done);
    p.setPen(back);
    p.drawText(inner, Qt::AlignCenter, text);
  }
}

}  // namespace zelvo
