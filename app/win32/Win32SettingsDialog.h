#pragma once
// The settings dialog on Win32: a captioned window without system menu, 225 x 469, with the
// interval field and its up-down buttons, the colour buttons, the check boxes, the radio buttons,
// Save and Abort, shown modally over the main window.

#include <map>
#include <memory>

#include "app/toolkit/IDialogWindow.h"
#include "app/toolkit/ISettingsDialogParts.h"
#include "app/win32/Win32Buttons.h"
#include "app/win32/Win32ColorDialog.h"
#include "app/win32/Win32MessageBoxes.h"
#include "app/win32/Win32Panel.h"
#include "app/win32/Win32SpinEdit.h"
#include "app/win32/Win32TopLevel.h"

namespace zelvo::win32 {

class TWin32DialogFrame final : public TWin32TopLevel<IDialogWindow> {
 public:
  // While it is shown, `mainWindow` takes no input; the tray's window stays usable.
  explicit TWin32DialogFrame(HWND mainWindow);

  bool ShowModal() override;
  void EndModal(bool accepted) override;

  // The control that a notification with `id` is for.
  void AddControl(TWin32Control& control) { controls_[control.Id()] = &control; }

 protected:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND mainWindow_;
  bool modal_ = false;
  bool accepted_ = false;
  std::map<int, TWin32Control*> controls_;
};

class TWin32SettingsDialog final : public ISettingsDialogParts {
 public:
  explicit TWin32SettingsDialog(HWND mainWindow);
  ~TWin32SettingsDialog() override;

  HWND Handle() const { return frame_.Handle(); }

  IDialogWindow& Window() override { return frame_; }
  ISpinEdit& SpinEdit1() override { return *spinEdit1_; }
  IButton& Button1() override { return *button1_; }
  IButton& Button2() override { return *button2_; }
  IButton& Button3() override { return *button3_; }
  IButton& Button5() override { return *button5_; }
  IButton& Button6() override { return *button6_; }
  IColorDialog& ColorDialog1() override { return colorDialog1_; }
  ICheckBox& CheckBox2() override { return *checkBox2_; }
  ICheckBox& CheckBox3() override { return *checkBox3_; }
  IRadioButton& RadioButton1() override { return *radioButton1_; }
  IRadioButton& RadioButton2() override { return *radioButton2_; }
  IButton& Button7() override { return *button7_; }
  IButton& Button4() override { return *button4_; }
  IButton& Button8() override { return *button8_; }
  ICheckBox& CheckBox1() override { return *checkBox1_; }
  IMessageBoxes& MessageBoxes() override { return boxes_; }

 private:
  template <class T, class... A>
  std::unique_ptr<T> Add(A&&... args);

  UniqueFont font_;
  TWin32DialogFrame frame_;
  std::unique_ptr<TWin32Panel> panel1_;
  std::unique_ptr<TWin32SpinEdit> spinEdit1_;
  UniqueWindow label1_;
  UniqueWindow label2_;
  std::unique_ptr<TWin32Button> button1_;
  std::unique_ptr<TWin32Button> button2_;
  std::unique_ptr<TWin32Button> button3_;
  std::unique_ptr<TWin32Button> button5_;
  std::unique_ptr<TWin32Button> button6_;
  TWin32ColorDialog colorDialog1_;
  std::unique_ptr<TWin32CheckBox> checkBox2_;
  std::unique_ptr<TWin32CheckBox> checkBox3_;
  std::unique_ptr<TWin32RadioButton> radioButton1_;
  std::unique_ptr<TWin32RadioButton> radioButton2_;
  std::unique_ptr<TWin32Button> button7_;
  std::unique_ptr<TWin32Button> button4_;
  std::unique_ptr<TWin32Button> button8_;
  std::unique_ptr<TWin32Panel> panel2_;
  UniqueWindow label3_;
  std::unique_ptr<TWin32CheckBox> checkBox1_;
  TWin32MessageBoxes boxes_;
};

}  // namespace zelvo::win32
