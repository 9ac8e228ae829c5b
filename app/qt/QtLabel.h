#pragma once
// A Qt label as the window logic's label.

#include <QLabel>

#include "app/qt/QtTypes.h"
#include "app/qt/widgets/LineBreaks.h"
#include "app/qt/widgets/WidgetColors.h"
#include "app/toolkit/ILabel.h"

namespace zelvo {

class TQtLabel final : public ILabel {
 public:
  explicit TQtLabel(QLabel& label) : label_(label) {}
  // A label's caption is one line.
  std::string Caption() const override { return ToUtf8(label_.text()); }
  void SetCaption(const std::string& caption) override { label_.setText(ShownLines(ToQString(caption))); }
  TColor FontColor() const override { return FontColorOf(label_); }
  void SetFontColor(TColor color) override { zelvo::SetFontColor(label_, color); }

 private:
  QLabel& label_;
};

}  // namespace zelvo
