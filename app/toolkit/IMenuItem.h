#pragma once
// An item of a popup menu, with an optional check mark.

#include <functional>

namespace zelvo {

class IMenuItem {
 public:
  virtual ~IMenuItem() = default;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  // Replaces the handler that runs when the item is chosen. The toolkit does not move the check
  // mark itself; the handler does.
  virtual void OnClick(std::function<void()> handler) = 0;
};

}  // namespace zelvo
