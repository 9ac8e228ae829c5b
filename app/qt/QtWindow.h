#pragma once
// A Qt top-level widget as the window logic's window; the widget raises the window's own events.

#include <QWidget>
#include <functional>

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
  void OnActivate(std::function<void()> handler) override { activate_ = std::move(handler); }
  void OnCloseQuery(std::function<bool()> handler) override { closeQuery_ = std::move(handler); }
  void OnBorderDragHitTest(std::function<bool(TPoint)> handler) override { dragHitTest_ = std::move(handler); }

  // The window's widget raises its events through these.
  void Activated() const {
    if (activate_) activate_();
  }
  bool MayClose() const { return !closeQuery_ || closeQuery_(); }
  bool DragsAt(TPoint at) const { return dragHitTest_ && dragHitTest_(at); }

 protected:
  QWidget& window_;

 private:
  std::function<void()> activate_;
  std::function<bool()> closeQuery_;
  std::function<bool(TPoint)> dragHitTest_;
};

using TQtWindow = TQtWindowOf<IWindow>;

}  // namespace zelvo
