#include "app/qt/widgets/Gauge.h"

#include <QPainter>
#include <algorithm>

namespace zelvo {

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetProgress(int value) {
  const int clamped = std::clamp(value, MinValue, MaxValue);
  if (clamped == progress_) return;
  progress_ = clamped;
  update();
}

void TGauge::SetShowText(bool show) {
  if (show == showText_) return;
  showText_ = show;
  update();
}

void TGauge::SetBorderStyle(TGaugeBorder border) {
  if (border == border_) return;
  border_ = border;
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

QString TGauge::PercentText() const {
  return QString::number(progress_ * 100 / (MaxValue - MinValue)) + QLatin1Char('%');
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect inner = rect();
  if (border_ == TGaugeBorder::Single) {
    p.setPen(ColorFromValue(clBlack));
    p.drawRect(inner.adjusted(0, 0, -1, -1));
    inner.adjust(1, 1, -1, -1);
  }
  const QColor back = ColorFromValue(backColor_);
  const QColor fore = ColorFromValue(foreColor_);
  const int filled = inner.width() * (progress_ - MinValue) / (MaxValue - MinValue);
  const QRect done(inner.left(), inner.top(), filled, inner.height());
  const QRect rest(inner.left() + filled, inner.top(), inner.width() - filled, inner.height());
  p.fillRect(rest, back);
  p.fillRect(done, fore);
  if (!showText_) return;
  // The text takes the opposite colour over each part, so it reads on both.
  const QString text = PercentText();
  p.setFont(font());
  p.setClipRect(rest);
  p.setPen(fore);
  p.drawText(inner, Qt::AlignCenter, text);
  p.setClipRect(done);
  p.setPen(back);
  p.drawText(inner, Qt::AlignCenter, text);
}

}  // namespace zelvo
