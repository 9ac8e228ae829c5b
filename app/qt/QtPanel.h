#pragma once
// A Qt frame as the window logic's panel.

#include <QWidget>

#include "app/qt/widgets/WidgetColors.h"
#include "app/toolkit/IPanel.h"

namespace zelvo {

class TQtPanel final : public IPanel {
 public:
  explicit TQtPanel(QWidget& panel) : panel_(panel) {}
  TColor Color() const override { return ColorOf(panel_); }
  void SetColor(TColor color) override { zelvo::SetColor(panel_, color); }

 private:
  QWidget& panel_;
};

}  // namespace zelvo
