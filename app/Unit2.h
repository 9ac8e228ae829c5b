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

  QFrame* Panel1;        // holds every part but Save and Abort
  TSpinEdit* SpinEdit1;  // the refresh interval, 100 to 9999 ms
  QLabel* Label1;        // "Refresh every "
  QLabel* Label2;        // "miliseconds"
  QPushButton* Button1;  // sets the text colour of the main window's two texts
  QPushButton* Button2;  // sets the background of the main window, its panel and texts
  QPushButton* Button3;  // sets the text colour of the "Core" labels
  QPushButton* Button5;  // sets the gauges' background
  QPushButton* Button6;  // sets the gauges' progress colour
  // Made at the first colour button press: built with the dialog it would cost a megabyte of
  // memory (its picker, wells and validators) for a part most runs never show.
  QColorDialog* ColorDialog1 = nullptr;
  QCheckBox* CheckBox2;        // sunken borders on the main window's texts
  QCheckBox* CheckBox3;        // single-line borders on the gauges
  QRadioButton* RadioButton1;  // a tray click shows the memory balloon
  QRadioButton* RadioButton2;  // a tray click hides or shows the main window
  QPushButton* Button7;        // "Save": writes "settings.ini" and gives the timer its interval
  QPushButton* Button4;        // "Abort": closes, undoing nothing
  QPushButton* Button8;        // sets the tray text's colour
  QFrame* Panel2;              // frames the hint
  QLabel* Label3;              // the hint on dragging the main window
  QCheckBox* CheckBox1;        // "Stay on top": moves the tray menu's check mark only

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
