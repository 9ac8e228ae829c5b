#pragma once
// Message boxes over one window. Texts are UTF-8; a carriage return alone breaks a line.

#include <functional>
#include <string>

namespace zelvo {

class IMessageBoxes {
 public:
  virtual ~IMessageBoxes() = default;
  // An information box captioned "Information" with one OK button; returns when it is closed.
  virtual void ShowInformation(const std::string& text) = 0;
  // The error box: captioned "Zelvo", an error icon and an OK button. Returns at once without
  // waiting for the box. While an error box is open nothing is shown and the answer is false.
  virtual bool ShowError(const std::string& text) = 0;
  virtual bool ErrorBoxOpen() const = 0;
  // Runs `then` once the open error box is closed; false, and nothing runs, when none is open.
  virtual bool AfterErrorBox(std::function<void()> then) = 0;
};

}  // namespace zelvo
