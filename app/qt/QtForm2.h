#pragma once
// The settings dialog on Qt: its widgets, laid out as designed. What the dialog does is TForm2's.

#include <QDialog>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelvo {

class ISettingsDialogParts;
class TQtSettingsDialogParts;
class TSpinEdit;

class TQtForm2 : public QDialog {
  Q_OBJECT

 public:
  TQtForm2();
  ~TQtForm2() override;

  QFrame* Panel1;              // holds every part but Save and Abort
  TSpinEdit* SpinEdit1;        // the refresh interval, 100 to 9999 ms
  QLabel* Label1;              // "Refresh every "
  QLabel* Label2;              // "miliseconds"
  QPushButton* Button1;        // sets the text colour of the main window's two texts
  QPushButton* Button2;        // sets the background of the main window, its panel and texts
  QPushButton* Button3;        // sets the text colour of the "Core" labels
  QPushButton* Button5;        // sets the gauges' background
  QPushButton* Button6;        // sets the gauges' progress colour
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

  // The widgets as the parts the dialog's logic drives.
  ISettingsDialogParts& Parts();

 protected:
  // The dialog is never minimised or maximised: a window manager that does it anyway is undone.
  void changeEvent(QEvent* event) override;

 private:
  std::unique_ptr<TQtSettingsDialogParts> parts_;
};

}  // namespace zelvo
