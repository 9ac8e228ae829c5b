#pragma once
// A Qt dialog as the window logic's modal window: modal over its parent only, so timer ticks and
// the tray go on while it is open.

#include <QDialog>

#include "app/qt/QtWindow.h"
#include "app/toolkit/IDialogWindow.h"

namespace zelvo {

class TQtDialogWindow final : public TQtWindowOf<IDialogWindow> {
 public:
  explicit TQtDialogWindow(QDialog& dialog) : TQtWindowOf<IDialogWindow>(dialog), dialog_(dialog) {}

  bool ShowModal() override;
  void EndModal(bool accepted) override;

 private:
  QDialog& dialog_;
};

}  // namespace zelvo
