#pragma once
// A horizontal bar from 0 to 100 with its percentage written across it.

#include "app/settings/Color.h"

namespace zelvo {

enum class TGaugeBorder { None, Single };

class IGauge {
 public:
  static constexpr int MinValue = 0;
  static constexpr int MaxValue = 100;

  virtual ~IGauge() = default;
  virtual int Progress() const = 0;
  // Values outside the range are kept at the nearest limit; repaints only when the shown value
  // changes.
  virtual void SetProgress(int value) = 0;
  virtual TGaugeBorder BorderStyle() const = 0;
  virtual void SetBorderStyle(TGaugeBorder border) = 0;
  virtual TColor BackColor() const = 0;
  virtual void SetBackColor(TColor color) = 0;
  virtual TColor ForeColor() const = 0;
  virtual void SetForeColor(TColor color) = 0;
};

}  // namespace zelvo
