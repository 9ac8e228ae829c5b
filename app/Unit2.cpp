#include "app/Unit2.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/ErrorReport.h"
#include "app/ModalDialogs.h"
#include "app/SettingsBinding.h"
#include "app/Unit1.h"
#include "app/widgets/ColorValue.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/TaskbarButton.h"
#include "app/widgets/Timer.h"
#include "app/widgets/WidgetColors.h"

namespace zelvo {
namespace {

template <class W>
W* Part(QWidget* parent, const char* name, const QString& caption, QPoint at) {
  auto* w = new W(caption, parent);
  w->setObjectName(QString::fromLatin1(name));
  w->move(at);
  w->adjustSize();
  return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* b = Part<QPushButton>(parent, name, QString::fromLatin1(caption), place.topLeft());
  b->resize(place.size());
  // Enter does not press any of them.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

}  // namespace

TForm2::TForm2(TForm1* form1)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Form1(form1) {
  setWindowTitle(QStringLiteral("Zelvo - Settings"));
  setFixedSize(ClientWidth, ClientHeight);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
  SetColor(*this, clBtnFace);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 225, 433);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  SpinEdit1 = new TSpinEdit(Panel1);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setGeometry(80, 8, 73, 22);
  SpinEdit1->SetValue(100);
  Label1 = Part<QLabel>(Panel1, "Label1", QStringLiteral("Refresh every "), {8, 12});
  Label2 = Part<QLabel>(Panel1, "Label2", QStringLiteral("miliseconds"), {160, 12});

  const QSize wide(209, 25);
  Button1 = Button(Panel1, "Button1", "Text color - Main window", {{8, 116}, wide});
  Button2 = Button(Panel1, "Button2", "Background color - Main window", {{8, 148}, wide});
  Button3 = Button(Panel1, "Button3", "Text color - Labers", {{8, 180}, wide});
  Button5 = Button(Panel1, "Button5", "Background color - Gauges", {{8, 212}, wide});
  Button6 = Button(Panel1, "Button6", "Progress color - Gauges", {{8, 244}, wide});

  CheckBox2 = Part<QCheckBox>(Panel1, "CheckBox2", QStringLiteral("Show bevels"), {8, 40});
  CheckBox2->setChecked(true);
  CheckBox3 = Part<QCheckBox>(Panel1, "CheckBox3", QStringLiteral("Show gauge borders"), {8, 64});
  CheckBox3->setChecked(true);
  RadioButton1 =
      Part<QRadioButton>(Panel1, "RadioButton1", QStringLiteral("On icon click - Show balloon hint"), {8, 318});
  RadioButton1->setChecked(true);
  RadioButton2 =
      Part<QRadioButton>(Panel1, "RadioButton2", QStringLiteral("On icon click - Show/Hide window"), {8, 336});

  Button7 = Button(this, "Button7", "Save", {32, 440, 75, 25});
  Button4 = Button(this, "Button4", "Abort", {112, 440, 75, 25});
  Button8 = Button(Panel1, "Button8", "Text color - System tray Icon", {{8, 278}, wide});

  Panel2 = new QFrame(Panel1);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(7, 366, 209, 57);
  // Lowered outside, raised inside: an etched frame.
  Panel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Label3 = new QLabel(
      QStringLiteral("Hint: Click the outer border of the window and drag it into your favorite position!"), Panel2);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setGeometry(8, 8, 193, 41);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  CheckBox1 = Part<QCheckBox>(Panel1, "CheckBox1", QStringLiteral("Stay on top"), {8, 88});

  QWidget* order[] = {SpinEdit1, Button1,      Button2,      Button3, Button5,   Button6, CheckBox2,
                      CheckBox3, RadioButton1, RadioButton2, Button8, CheckBox1, Button7, Button4};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());

  const auto onClick = [this](QAbstractButton* b, void (TForm2::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
  };
  onClick(Button1, &TForm2::Button1Click);
  onClick(Button2, &TForm2::Button2Click);
  onClick(Button3, &TForm2::Button3Click);
  onClick(Button5, &TForm2::Button5Click);
  onClick(Button6, &TForm2::Button6Click);
  onClick(Button8, &TForm2::Button8Click);
  onClick(Button4, &TForm2::Button4Click);
  onClick(Button7, &TForm2::Button7Click);
  // The boxes' handlers run at every change of state, by the user or by the settings reader.
  const auto onToggle = [this](QCheckBox* b, void (TForm2::*handler)()) {
    connect(b, &QCheckBox::toggled, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
  };
  onToggle(CheckBox2, &TForm2::CheckBox2Click);
  onToggle(CheckBox3, &TForm2::CheckBox3Click);
  onToggle(CheckBox1, &TForm2::CheckBox1Click);

  KeepOffTaskbar(*this);
}

void TForm2::BringToFront() {
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  show();
  raise();
  activateWindow();
}

void TForm2::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only while open: a closed dialog gets its normal state when "Settings" shows it again.
  if (event->type() == QEvent::WindowStateChange && isVisible() &&
      (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isVisible()) BringToFront();
        },
        Qt::QueuedConnection);
}

void TForm2::PickColor(TColorTarget target) {
  if (!ColorDialog1) {
    ColorDialog1 = new QColorDialog(this);
    ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
  }
  ColorDialog1->setCurrentColor(ColorFromValue(lastPicked_));
  if (RunModal(*ColorDialog1) != QDialog::Accepted) return;
  lastPicked_ = ValueFromColor(ColorDialog1->selectedColor());
  SetTargetColor(*Form1, target, lastPicked_);
}

void TForm2::Button1Click() { PickColor(TColorTarget::MainText); }
void TForm2::Button2Click() { PickColor(TColorTarget::MainBackground); }
void TForm2::Button3Click() { PickColor(TColorTarget::LabelText); }
void TForm2::Button5Click() { PickColor(TColorTarget::GaugeBack); }
void TForm2::Button6Click() { PickColor(TColorTarget::GaugeProgress); }
void TForm2::Button8Click() { PickColor(TColorTarget::TrayText); }

void TForm2::Button4Click() { reject(); }

void TForm2::Button7Click() {
  // A failed write ends here: the dialog stays open and the timer keeps its interval.
  WriteSettingsFile(*Form1, *this);
  Form1->Timer1->SetInterval(static_cast<std::uint32_t>(SpinEdit1->Value()));
  ShowInformation(this, QStringLiteral("Settings saved!"));
  accept();
}

void TForm2::CheckBox2Click() { Form1->ShowBevels(CheckBox2->isChecked()); }
void TForm2::CheckBox3Click() { Form1->ShowGaugeBorders(CheckBox3->isChecked()); }
void TForm2::CheckBox1Click() { Form1->Stayontopofotherwindows1->setChecked(CheckBox1->isChecked()); }

}  // namespace zelvo
