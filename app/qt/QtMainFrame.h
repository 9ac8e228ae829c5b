#pragma once
// The main window's Qt widget: frameless, sized, coloured and titled as designed. It holds the
// parts and raises the window's own events: activation, closing and a press on the outer frame,
// which moves the window.

#include <QPoint>
#include <QWidget>

#include "app/qt/QtWindow.h"

namespace zelvo {

class TQtMainFrame : public QWidget {
  Q_OBJECT

 public:
  TQtMainFrame();

  // The widget as the logic's window.
  TQtWindow& WindowPart() { return window_; }

 signals:
  // The window has closed, its close query agreeing. A tool window's closing does not end the
  // event loop by itself, so the program entry ends it on this.
  void Closed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TQtWindow window_{*this};
  bool shown_ = false;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace zelvo
