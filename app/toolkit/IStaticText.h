#pragma once
// A fixed-size, centred text with a background of its own and an optional border.

#include "app/toolkit/ILabel.h"

namespace zelvo {

enum class TStaticBorder { None, Single, Sunken };

class IStaticText : public ILabel {
 public:
  virtual TColor Color() const = 0;
  virtual void SetColor(TColor color) = 0;
  virtual TStaticBorder BorderStyle() const = 0;
  virtual void SetBorderStyle(TStaticBorder border) = 0;
};

}  // namespace zelvo
