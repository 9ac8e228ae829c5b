#pragma once
// A horizontal load bar from 0 to 100 with its percentage written across it.

#include <QWidget>

#include "app/qt/widgets/ColorValue.h"
#include "app/toolkit/IGauge.h"

namespace zelvo {

class TGauge : public QWidget, public IGauge {
  Q_OBJECT

 public:
  explicit TGauge(QWidget* parent = nullptr);

  int Progress() const override { return progress_; }
  // Values outside the range are kept at the nearest limit; repaints only when the shown value
  // changes.
  void SetProgress(int value) override;

  bool ShowText() const { return showText_; }
  void SetShowText(bool show);
  TGaugeBorder BorderStyle() const override { return border_; }
  void SetBorderStyle(TGaugeBorder border) override;
  TColor BackColor() const override { return backColor_; }
  void SetBackColor(TColor color) override;
  TColor ForeColor() const override { return foreColor_; }
  void SetForeColor(TColor color) override;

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
