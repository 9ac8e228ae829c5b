/*
 * Wraps the settings form's already built widgets in the adapters the dialog logic drives.
 */
#include "app/qt/QtSettingsDialogParts.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include "app/qt/QtForm2.h"

#include "app/qt/widgets/SpinEdit.h"

namespace zelvo {

// Members are built in their declared order; the window, colour dialog and message boxes wrap the
// form itself.
TQtSettingsDialogParts::TQtSettingsDialogParts(TQtForm2& form)
    : form_(form),
      window_(form),
      button1_(*form.Button1),
      button2_(*form.Button2),
      button3_(*form.Button3),
      button5_(*form.Button5),
      button6_(*form.Button6),
      colorDialog1_(form),
      checkBox2_(*form.CheckBox2),
      checkBox3_(*form.CheckBox3),
      radioButton1_(*form.RadioButton1),
      radioButton2_(*form.RadioButton2),
      button7_(*form.Button7),
      button4_(*form.Button4),
      button8_(*form.Button8),
      checkBox1_(*form.CheckBox1),
      messageBoxes_(&form) {}

// The form's spin edit serves directly, with no adapter.
ISpinEdit& TQtSettingsDialogParts::SpinEdit1() { return *form_.SpinEdit1; }

}  // namespace zelvo
