#pragma once
// A push button.

#include <functional>

namespace zelvo {

class IButton {
 public:
  virtual ~IButton() = default;
  // Replaces the handler that runs when the button is pressed.
  virtual void OnClick(std::function<void()> handler) = 0;
};

}  // namespace zelvo
