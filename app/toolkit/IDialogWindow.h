#pragma once
// A window shown modally: the logic waits in ShowModal until a handler ends the showing.

#include "app/toolkit/IWindow.h"

namespace zelvo {

class IDialogWindow : public IWindow {
 public:
  // Shows the window at its normal size and returns when EndModal is called, with its answer.
  // Timer ticks and tray events keep arriving meanwhile.
  virtual bool ShowModal() = 0;
  // Ends the modal showing; `accepted` is what ShowModal returns.
  virtual void EndModal(bool accepted) = 0;
};

}  // namespace zelvo
