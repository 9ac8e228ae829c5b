#pragma once
// A Qt radio button as the window logic's radio button; Qt groups the buttons of one parent.

#include <QRadioButton>

#include "app/toolkit/IRadioButton.h"

namespace zelvo {

class TQtRadioButton final : public IRadioButton {
 public:
  explicit TQtRadioButton(QRadioButton& button) : button_(button) {}
  bool Checked() const override { return button_.isChecked(); }
  void SetChecked(bool checked) override { button_.setChecked(checked); }

 private:
  QRadioButton& button_;
};

}  // namespace zelvo
