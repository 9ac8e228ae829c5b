#pragma once
// A horizontal load bar from 0 to 100 with its percentage written across it.

#include <QWidget>

#include "app/widgets/ColorValue.h"

namespace zelvo {

enum class TGaugeBorder { None, Single };

class TGauge : public QWidget {
  Q_OBJECT

 public:
  static constexpr int MinValue = 0;
  static constexpr int MaxValue = 100;

  explicit TGauge(QWidget* parent = nullptr);

  int Progress() const { return progress_; }
  // Values outside the range are kept at the nearest limit; repaints only when the shown value
  // changes.
  void SetProgress(int value);

  bool ShowText() const { return showText_; }
  void SetShowText(bool show);
  TGaugeBorder BorderStyle() const { return border_; }
  void SetBorderStyle(TGaugeBorder border);
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor color);
  TColor ForeColor() const { return foreColor_; }
  void SetForeColor(TColor color);

  // The text written across the bar, e.g. "57%".
  QString PercentText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
  bool showText_ = true;
  TGaugeBorder border_ = TGaugeBorder::Single;
  TColor backColor_ = clWhite;
  TColor foreColor_ = clBlack;
};

}  // namespace zelvo
