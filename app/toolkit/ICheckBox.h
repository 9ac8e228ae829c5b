#pragma once
// A check box. Its handler runs at every change of state, by the user or by the program.

#include <functional>

namespace zelvo {

class ICheckBox {
 public:
  virtual ~ICheckBox() = default;
  virtual bool Checked() const = 0;
  // Runs the handler when the state changes.
  virtual void SetChecked(bool checked) = 0;
  virtual void OnChange(std::function<void()> handler) = 0;
};

}  // namespace zelvo
