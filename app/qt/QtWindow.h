#pragma once
// A Qt top-level widget as the window logic's window.

#include <QWidget>

#include "app/qt/QtTypes.h"
#include "app/qt/widgets/WidgetColors.h"
#include "app/qt/widgets/WindowFlag.h"
#include "app/toolkit/IWindow.h"

namespace zelvo {

// Shows the window at its normal size in front of the other windows.
void BringToFront(QWidget& window);

// The window operations on any widget; I is IWindow or an interface derived from it.
template <class I>
class TQtWindowOf : public I {
 public:
  explicit TQtWindowOf(QWidget& window) : window_(window) {}

  TPoint Position() const override { return ToPoint(window_.pos()); }
  void Move(TPoint topLeft) override { window_.move(ToQPoint(topLeft)); }
  TSize ClientSize() const override { return {window_.width(), window_.height()}; }
  TColor Color() const override { return ColorOf(window_); }
  void SetColor(TColor color) override { zelvo::SetColor(window_, color); }
  bool StaysOnTop() const override { return window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
  void SetStayOnTop(bool on) override { SetWindowFlagInPlace(window_, Qt::WindowStaysOnTopHint, on); }
  bool Visible() const override { return window_.isVisible(); }
  void Show() override { window_.show(); }
  void Hide() override { window_.hide(); }
  void BringToFront() override { zelvo::BringToFront(window_); }
  void Close() override { window_.close(); }

 protected:
  QWidget& window_;
};

using TQtWindow = TQtWindowOf<IWindow>;

}  // namespace zelvo
