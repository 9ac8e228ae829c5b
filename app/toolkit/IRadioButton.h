#pragma once
// A radio button of a group: selecting one clears the others of its group.

namespace zelvo {

class IRadioButton {
 public:
  virtual ~IRadioButton() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
};

}  // namespace zelvo
