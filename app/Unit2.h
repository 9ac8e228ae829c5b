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
  ~TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // The parts, one member a row of SettingsDialogPartList.h.
#define ZELVO_MEMBER(Interface, Name, ...) Interface& Name;
  ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_MEMBER)
#undef ZELVO_MEMBER

  TForm1& Form1;

  // Handlers of the parts' events (SettingsDialogPartList.h); each may throw, and the event
  // reports the error.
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

  TColor lastPicked_ = clBlack;
};

}  // namespace zelvo
