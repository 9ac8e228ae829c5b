#pragma once
// A line of text on a window whose colour the user can set.

#include <string>

#include "app/settings/Color.h"

namespace zelvo {

class ILabel {
 public:
  virtual ~ILabel() = default;
  // UTF-8; a carriage return alone breaks the line.
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual TColor FontColor() const = 0;
  virtual void SetFontColor(TColor color) = 0;
};

}  // namespace zelvo
