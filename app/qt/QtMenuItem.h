#pragma once
// A Qt menu action as the window logic's menu item.

#include <QAction>
#include <functional>

#include "app/toolkit/IMenuItem.h"

namespace zelvo {

class TQtMenuItem final : public IMenuItem {
 public:
  explicit TQtMenuItem(QAction& action)
      : action_(action), connection_(QObject::connect(&action, &QAction::triggered, [this](bool checked) {
          // Qt moves a checkable item's mark before the handler runs; the handler decides it.
          if (action_.isCheckable()) action_.setChecked(!checked);
          if (handler_) handler_();
        })) {}
  ~TQtMenuItem() override { QObject::disconnect(connection_); }
  TQtMenuItem(const TQtMenuItem&) = delete;
  TQtMenuItem& operator=(const TQtMenuItem&) = delete;

  bool Checked() const override { return action_.isChecked(); }
  void SetChecked(bool checked) override { action_.setChecked(checked); }
  void OnClick(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  QAction& action_;
  std::function<void()> handler_;
  QMetaObject::Connection connection_;
};

}  // namespace zelvo
