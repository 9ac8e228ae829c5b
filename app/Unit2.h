#pragma once
// The settings dialog: refresh interval, borders, colours, stay on top and the tray click action.

#include <QDialog>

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

  // The dialog acts on the main window's parts.
  explicit TForm2(TForm1* form1, QWidget* parent = nullptr);

  QFrame* Panel1;
  TSpinEdit* SpinEdit1;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button5;
  QPushButton* Button6;
  QColorDialog* ColorDialog1;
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

  TForm1* Form1;
};

}  // namespace zelvo
