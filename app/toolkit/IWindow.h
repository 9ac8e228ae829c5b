#pragma once
// A top-level window as the window logic moves, colours, shows and hides it.

#include "app/settings/Color.h"
#include "app/toolkit/Geometry.h"

namespace zelvo {

class IWindow {
 public:
  virtual ~IWindow() = default;

  // The window's top-left corner on the screen.
  virtual TPoint Position() const = 0;
  virtual void Move(TPoint topLeft) = 0;
  // The client area.
  virtual TSize ClientSize() const = 0;

  virtual TColor Color() const = 0;
  virtual void SetColor(TColor color) = 0;

  virtual bool StaysOnTop() const = 0;
  // Setting the state the window already has does nothing.
  virtual void SetStayOnTop(bool on) = 0;

  virtual bool Visible() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Shows the window at its normal size in front of the other windows.
  virtual void BringToFront() = 0;
  // Asks the window to close; the toolkit then asks the logic whether it may.
  virtual void Close() = 0;
};

}  // namespace zelvo
