#pragma once
// Qt's colour dialog as the window logic's colour picker. It is made at its first use: built with
// the settings dialog it would cost a megabyte of memory (its picker, wells and validators) for a
// part most runs never show.

#include <QColorDialog>
#include <QPointer>

#include "app/toolkit/IColorDialog.h"

class QWidget;

namespace zelvo {

class TQtColorDialog final : public IColorDialog {
 public:
  // The dialog, once made, is a child of `parent`, modal over it, and named "ColorDialog1".
  explicit TQtColorDialog(QWidget& parent) : parent_(parent) {}
  std::optional<TColor> Execute(TColor initial) override;
  // Null until the first use.
  QColorDialog* Dialog() const { return dialog_.data(); }

 private:
  QWidget& parent_;
  QPointer<QColorDialog> dialog_;
};

}  // namespace zelvo
