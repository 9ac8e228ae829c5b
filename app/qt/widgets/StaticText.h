#pragma once
// A fixed-size, centred text with an optional border. A carriage return alone breaks the line.

#include <QLabel>

#include "app/toolkit/IStaticText.h"

namespace zelvo {

class TStaticText : public QLabel {
  Q_OBJECT

 public:
  explicit TStaticText(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TStaticBorder BorderStyle() const { return border_; }
  void SetBorderStyle(TStaticBorder border);

 private:
  QString caption_;
  TStaticBorder border_ = TStaticBorder::None;
};

}  // namespace zelvo
