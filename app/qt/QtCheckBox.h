#pragma once
// A Qt check box as the window logic's check box: its handler runs at every change of state.

#include <QCheckBox>
#include <functional>

#include "app/toolkit/ICheckBox.h"

namespace zelvo {

class TQtCheckBox final : public ICheckBox {
 public:
  explicit TQtCheckBox(QCheckBox& box)
      : box_(box), connection_(QObject::connect(&box, &QCheckBox::toggled, [this] {
          if (handler_) handler_();
        })) {}
  ~TQtCheckBox() override { QObject::disconnect(connection_); }
  TQtCheckBox(const TQtCheckBox&) = delete;
  TQtCheckBox& operator=(const TQtCheckBox&) = delete;

  bool Checked() const override { return box_.isChecked(); }
  void SetChecked(bool checked) override { box_.setChecked(checked); }
  void OnChange(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  QCheckBox& box_;
  std::function<void()> handler_;
  QMetaObject::Connection connection_;
};

}  // namespace zelvo
