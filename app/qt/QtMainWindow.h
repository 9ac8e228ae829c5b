#pragma once
// The main window on Qt: its widgets, built and laid out as designed, as the parts the window
// logic drives. What the window does is TForm1's.

#include <memory>

#include "app/qt/QtMainFrame.h"
#include "app/toolkit/MainWindowParts.h"
#include "app/toolkit/OwnedParts.h"

namespace zelvo {

class TQtMainWindow final : public TMainWindowParts {
 public:
  TQtMainWindow();
  ~TQtMainWindow() override;
  TQtMainWindow(const TQtMainWindow&) = delete;
  TQtMainWindow& operator=(const TQtMainWindow&) = delete;

  // The window's widget; every part's widget is one of its children.
  TQtMainFrame& Frame() const { return *frame_; }

 private:
  std::unique_ptr<TQtMainFrame> frame_;
  // The parts that drive a Qt widget rather than being one; gone before the widgets.
  TOwnedParts adapters_;
};

}  // namespace zelvo
