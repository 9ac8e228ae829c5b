#pragma once
// A top-level window as the window logic moves, colours, shows and hides it, with the events that
// are the window's own. The logic sets their handlers like those of every other part.

#include <functional>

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
  // Asks the window to close; it closes unless its close query says no.
  virtual void Close() = 0;

  // Runs at every activation of the window.
  virtual void OnActivate(std::function<void()> handler) = 0;
  // Asked when the window is to close, by Close or by the system: false keeps it open. With no
  // handler it closes. The main window's closing ends the program.
  virtual void OnCloseQuery(std::function<bool()> handler) = 0;
  // Asked by a window without a caption (the main window) where a press of the left button lands,
  // in client pixels: true there starts moving the window.
  virtual void OnBorderDragHitTest(std::function<bool(TPoint)> handler) = 0;
};

}  // namespace zelvo
