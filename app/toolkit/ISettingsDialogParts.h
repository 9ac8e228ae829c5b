#pragma once
// The parts of the settings dialog, as a toolkit builds them from the design (layout, captions,
// the interval field at 100, both bevel boxes ticked, "Stay on top" clear, the balloon radio
// button selected). The dialog logic (TForm2) gets them at its construction; the toolkit's
// dialog owns them and outlives the logic.

#include "app/toolkit/IButton.h"
#include "app/toolkit/ICheckBox.h"
#include "app/toolkit/IColorDialog.h"
#include "app/toolkit/IDialogWindow.h"
#include "app/toolkit/IMessageBoxes.h"
#include "app/toolkit/IRadioButton.h"
#include "app/toolkit/ISpinEdit.h"

namespace zelvo {

class ISettingsDialogParts {
 public:
  virtual ~ISettingsDialogParts() = default;

  virtual IDialogWindow& Window() = 0;
  virtual ISpinEdit& SpinEdit1() = 0;
  virtual IButton& Button1() = 0;
  virtual IButton& Button2() = 0;
  virtual IButton& Button3() = 0;
  virtual IButton& Button5() = 0;
  virtual IButton& Button6() = 0;
  // Shared by the six colour buttons; a toolkit may build it at its first use.
  virtual IColorDialog& ColorDialog1() = 0;
  virtual ICheckBox& CheckBox2() = 0;
  virtual ICheckBox& CheckBox3() = 0;
  virtual IRadioButton& RadioButton1() = 0;
  virtual IRadioButton& RadioButton2() = 0;
  virtual IButton& Button7() = 0;
  virtual IButton& Button4() = 0;
  virtual IButton& Button8() = 0;
  virtual ICheckBox& CheckBox1() = 0;
  // Boxes over the dialog.
  virtual IMessageBoxes& MessageBoxes() = 0;
};

}  // namespace zelvo
