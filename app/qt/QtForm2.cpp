#include "app/qt/QtForm2.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app/Unit2.h"
#include "app/qt/QtSettingsDialogParts.h"
#include "app/qt/QtWindow.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/SpinEdit.h"
#include "app/widgets/TaskbarButton.h"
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

TQtForm2::TQtForm2() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Zelvo - Settings"));
  setFixedSize(TForm2::ClientWidth, TForm2::ClientHeight);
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

  KeepOffTaskbar(*this);
  parts_ = std::make_unique<TQtSettingsDialogParts>(*this);
}

TQtForm2::~TQtForm2() = default;

ISettingsDialogParts& TQtForm2::Parts() { return *parts_; }

void TQtForm2::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only while open: a closed dialog gets its normal state when "Settings" shows it again.
  if (event->type() == QEvent::WindowStateChange && isVisible() &&
      (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (isVisible()) BringToFront(*this);
        },
        Qt::QueuedConnection);
}

}  // namespace zelvo
