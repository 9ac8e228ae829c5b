/*
 * Runs the colour dialog, made on first use, modally from a given colour.
 */
#include "app/qt/QtColorDialog.h"

#include <QColorDialog>

#include "app/qt/ModalDialogs.h"
#include "app/qt/widgets/ColorValue.h"

namespace zelvo {

std::optional<TColor> TQtColorDialog::Execute(TColor initial) {
  if (!dialog_) {
    dialog_ = new QColorDialog(&parent_);
    dialog_->setObjectName(QStringLiteral("ColorDialog1"));
  }
  dialog_->setCurrentColor(ColorFromValue(initial));
  // A cancelled or closed dialog yields no colour, so the caller keeps the one it had.
  if (RunModal(*dialog_) != QDialog::Accepted) return std::nullopt;
  return ValueFromColor(dialog_->selectedColor());
}

}  // namespace zelvo
