/*
 * Adapts a Qt button's clicked signal to IButton. The one connection made at construction calls
 * whatever handler OnClick stored last.
 */
#pragma once
// A Qt push button as the window logic's button.

#include <QAbstractButton>
#include <functional>

#include "app/toolkit/IButton.h"

namespace zelvo {

class TQtButton final : public IButton {
 public:
  explicit TQtButton(QAbstractButton& button)
      : connection_(QObject::connect(&button, &QAbstractButton::clicked, [this] {
          if (handler_) handler_();
        })) {}
  // Disconnecting here keeps a click that comes after this object is gone from reaching the lambda
  // that captured this.
  ~TQtButton() override { QObject::disconnect(connection_); }
  TQtButton(const TQtButton&) = delete;
  TQtButton& operator=(const TQtButton&) = delete;

  void OnClick(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  std::function<void()> handler_;
  QMetaObject::Connection connection_;
};

}  // namespace zelvo
