#pragma once
// The settings dialog's logic: refresh interval, borders, colours, stay on top and the tray click
// action. It drives the parts a toolkit builds (ISettingsDialogParts) and holds no toolkit of its
// own.

#include "app/ColorTargets.h"
#include "app/design/SettingsDialogDesign.h"
#include "app/toolkit/ISettingsDialogParts.h"

namespace zelvo {

class TForm1;

class TForm2 {
 public:
  static constexpr int ClientWidth = settings_dialog::kClientSize.Width;
  static constexpr int ClientHeight = settings_dialog::kClientSize.Height;

  // The dialog acts on the main window; the main window's logic builds it. The parts outlive it.
  TForm2(ISettingsDialogParts& parts, TForm1& form1);
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  IDialogWindow& Window;
  ISpinEdit& SpinEdit1;         // the refresh interval, 100 to 9999 ms
  IButton& Button1;             // sets the text colour of the main window's two texts
  IButton& Button2;             // sets the background of the main window, its panel and texts
  IButton& Button3;             // sets the text colour of the "Core" labels
  IButton& Button5;             // sets the gauges' background
  IButton& Button6;             // sets the gauges' progress colour
  ICheckBox& CheckBox2;         // sunken borders on the main window's texts
  ICheckBox& CheckBox3;         // single-line borders on the gauges
  IRadioButton& RadioButton1;   // a tray click shows the memory balloon
  IRadioButton& RadioButton2;   // a tray click hides or shows the main window
  IButton& Button7;             // "Save": writes "settings.ini" and gives the timer its interval
  IButton& Button4;             // "Abort": closes, undoing nothing
  IButton& Button8;             // sets the tray text's colour
  ICheckBox& CheckBox1;         // "Stay on top": moves the tray menu's check mark only
  IMessageBoxes& MessageBoxes;  // over the dialog

  TForm1& Form1;

  // Handlers; each may throw, the parts' events report the error.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button5Click();
  void Button6Click();
  void Button8Click();
  void Button4Click();
  void Button7Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox1Click();

  // The colour the colour dialog opens on: the one picked last, black at first.
  TColor LastPickedColor() const { return lastPicked_; }

 private:
  // Opens the colour dialog; a confirmed colour goes to the target at once.
  void PickColor(TColorTarget target);

  // Asked for the colour dialog at its first use, so a toolkit may build it late.
  ISettingsDialogParts& parts_;
  TColor lastPicked_ = clBlack;
};

}  // namespace zelvo
