#pragma once
// A Qt menu as the window logic's popup menu.

#include <QMenu>

#include "app/qt/QtTypes.h"
#include "app/toolkit/IPopupMenu.h"

namespace zelvo {

class TQtPopupMenu final : public IPopupMenu {
 public:
  explicit TQtPopupMenu(QMenu& menu) : menu_(menu) {}
  void Popup(TPoint at) override { menu_.popup(ToQPoint(at)); }
  QMenu& Menu() const { return menu_; }

 private:
  QMenu& menu_;
};

}  // namespace zelvo
