#pragma once
// The settings dialog: refresh interval, borders, colours, stay on top and the tray click action.

#include <QDialog>

#include "app/ColorTargets.h"

class QCheckBox;
class QColorDialog;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelvo {

class TForm1;
class TSpinEdit;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 225;
  static constexpr int ClientHeight = 469;

  // The dialog acts on the main window's parts; the main window builds it.
  explicit TForm2(TForm1* form1);

  QFrame* Panel1;
  TSpinEdit* SpinEdit1;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button5;
  QPushButton* Button6;
  // Made at the first colour button press: built with the dialog it would cost a megabyte of
  // memory (its picker, wells and validators) for a part most runs never show.
  QColorDialog* ColorDialog1 = nullptr;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QPushButton* Button7;
  QPushButton* Button4;
  QPushButton* Button8;
  QFrame* Panel2;
  QLabel* Label3;
  QCheckBox* CheckBox1;

  TForm1* const Form1;

  // Handlers; each may throw, the event entry reports the error.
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

  // Shows the open dialog at its normal size in front of the other windows.
  void BringToFront();

 protected:
  // The dialog is never minimised or maximised: a window manager that does it anyway is undone.
  void changeEvent(QEvent* event) override;

 private:
  // Opens the colour dialog; a confirmed colour goes to the target at once.
  void PickColor(TColorTarget target);

  TColor lastPicked_ = clBlack;
};

}  // namespace zelvo
