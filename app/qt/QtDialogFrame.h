#pragma once
// The settings dialog's Qt widget: captioned, without system menu, sized, coloured and titled as
// designed. It holds the parts and raises the window's own events: activation
// and closing.

#include <QDialog>

#include "app/qt/QtDialogWindow.h"

namespace zelvo {

class TQtDialogFrame : public QDialog {
  Q_OBJECT

 public:
  TQtDialogFrame();

  // The widget as the logic's modal window.
  TQtDialogWindow& WindowPart() { return window_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The dialog is never minimised or maximised: a window manager that does it anyway is undone.
  void changeEvent(QEvent* event) override;
  // A screen too low for the dialog scrolls its body and keeps Save and Abort on it.
  void showEvent(QShowEvent* event) override;

 private:
  TQtDialogWindow window_{*this};
};

}  // namespace zelvo
