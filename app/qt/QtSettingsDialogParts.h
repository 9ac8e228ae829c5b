/*
 * Hands the dialog logic one adapter per part, each built once in the constructor and returned by
 * reference on every call. The adapters hold references to the form's widgets, so the form must
 * outlive this object. The spin edit is the one part passed straight through from the form.
 */
#pragma once
// The settings dialog's Qt widgets as the parts its logic drives.

#include "app/qt/QtButton.h"
#include "app/qt/QtCheckBox.h"
#include "app/qt/QtColorDialog.h"
#include "app/qt/QtDialogWindow.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtRadioButton.h"
#include "app/toolkit/ISettingsDialogParts.h"

namespace zelvo {

// Only referred to here, so a declaration is enough.
class TQtForm2;

class TQtSettingsDialogParts final : public ISettingsDialogParts {
 public:
  // The dialog's widgets are built; they outlive this.
  explicit TQtSettingsDialogParts(TQtForm2& form);

  IDialogWindow& Window() override { return window_; }
  ISpinEdit& SpinEdit1() override;
  IButton& Button1() override { return button1_; }
  IButton& Button2() override { return button2_; }
  IButton& Button3() override { return button3_; }
  IButton& Button5() override { return button5_; }
  IButton& Button6() override { return button6_; }
  IColorDialog& ColorDialog1() override { return colorDialog1_; }
  ICheckBox& CheckBox2() override { return checkBox2_; }
  ICheckBox& CheckBox3() override { return checkBox3_; }
  IRadioButton& RadioButton1() override { return radioButton1_; }
  IRadioButton& RadioButton2() override { return radioButton2_; }
  IButton& Button7() override { return button7_; }
  IButton& Button4() override { return button4_; }
  IButton& Button8() override { return button8_; }
  ICheckBox& CheckBox1() override { return checkBox1_; }
  IMessageBoxes& MessageBoxes() override { return messageBoxes_; }

 private:
  // Kept only to reach the spin edit.
  TQtForm2& form_;
  TQtDialogWindow window_;
  TQtButton button1_;
  TQtButton button2_;
  TQtButton button3_;
  TQtButton button5_;
  TQtButton button6_;
  TQtColorDialog colorDialog1_;
  TQtCheckBox checkBox2_;
  TQtCheckBox checkBox3_;
  TQtRadioButton radioButton1_;
  TQtRadioButton radioButton2_;
  TQtButton button7_;
  TQtButton button4_;
  TQtButton button8_;
  TQtCheckBox checkBox1_;
  // Built from the form's address, so its boxes are modal over the form.
  TQtMessageBoxes messageBoxes_;
};

}  // namespace zelvo
