#pragma once
// The settings dialog on Qt: its widgets, built and laid out as designed, as the parts the dialog
// logic drives. What the dialog does is TForm2's.

#include <memory>

#include "app/qt/QtDialogFrame.h"
#include "app/toolkit/OwnedParts.h"
#include "app/toolkit/SettingsDialogParts.h"

namespace zelvo {

class TQtSettingsDialog final : public TSettingsDialogParts {
 public:
  TQtSettingsDialog();
  ~TQtSettingsDialog() override;
  TQtSettingsDialog(const TQtSettingsDialog&) = delete;
  TQtSettingsDialog& operator=(const TQtSettingsDialog&) = delete;

  // The dialog's widget; every part's widget is one of its children.
  TQtDialogFrame& Frame() const { return *frame_; }

 private:
  std::unique_ptr<TQtDialogFrame> frame_;
  // The parts that drive a Qt widget rather than being one; gone before the widgets.
  TOwnedParts adapters_;
};

}  // namespace zelvo
