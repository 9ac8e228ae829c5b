#pragma once
// Qt message boxes over one window. The error box is the program's one: while it is open, no
// other error box opens, whichever window asks.

#include <QPointer>
#include <QWidget>

#include "app/toolkit/IMessageBoxes.h"

class QMessageBox;

namespace zelvo {

class TQtMessageBoxes final : public IMessageBoxes {
 public:
  // Boxes modal over `owner` only, so the tray icon stays usable; without one they block no window.
  explicit TQtMessageBoxes(QWidget* owner) : owner_(owner) {}
  void ShowInformation(const std::string& text) override;
  bool ShowError(const std::string& text) override;
  bool ErrorBoxOpen() const override;
  bool AfterErrorBox(std::function<void()> then) override;

 private:
  QPointer<QWidget> owner_;
};

// The open error box, or null.
QMessageBox* OpenErrorBox();

}  // namespace zelvo
