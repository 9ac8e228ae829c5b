/*
 * Builds the settings dialog's widgets from the settings_dialog design tables. It chains the
 * keyboard order through kParts by object name, centres the dialog on the primary screen, keeps it
 * off the taskbar and wraps it in TQtSettingsDialogParts for TForm2. parts_ comes last, after
 * every widget exists. While the dialog is visible, changeEvent undoes any minimise, maximise or
 * full screen.
 */
#include "app/qt/QtForm2.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <type_traits>

#include "app/Unit2.h"
#include "app/qt/QtSettingsDialogParts.h"
#include "app/qt/QtTypes.h"
#include "app/qt/QtWindow.h"
#include "app/qt/widgets/SpinEdit.h"
#include "app/qt/widgets/TaskbarButton.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo {
namespace {

namespace design = settings_dialog;

// A part that sizes itself to its caption.
template <class W>
W* Part(QWidget* parent, const TPartDesign& part) {
  // Only the design's top-left is used; adjustSize then fits the widget to its caption.
  auto* w = new W(FromLatin1(part.Caption), parent);
  w->setObjectName(FromLatin1(part.Name));
  w->move(ToQPoint(part.Place.TopLeft()));
  w->adjustSize();
  // if constexpr lets the same template serve QLabel, which has no checked state.
  if constexpr (std::is_base_of_v<QAbstractButton, W>) w->setChecked(part.Checked);
  return w;
}

QPushButton* Button(QWidget* parent, const TPartDesign& part) {
  auto* b = Part<QPushButton>(parent, part);
  // Buttons keep the design's size, replacing the one adjustSize chose.
  b->resize(ToQRect(part.Place).size());
  // Enter does not press any of them.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

QFrame* Frame(QWidget* parent, const TPartDesign& part, int style) {
  auto* f = new QFrame(parent);
  f->setObjectName(FromLatin1(part.Name));
  f->setGeometry(ToQRect(part.Place));
  f->setFrameStyle(style);
  return f;
}

}  // namespace

// CustomizeWindowHint turns off Qt's default decorations, so only the title bar named beside it is
// shown.
TQtForm2::TQtForm2() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(FromLatin1(design::kTitle));
  setFixedSize(TForm2::ClientWidth, TForm2::ClientHeight);
  setFont(ToQFont(design::kFont));
  SetColor(*this, design::kColor);

  Panel1 = Frame(this, design::Part("Panel1"), QFrame::Panel | QFrame::Raised);

  SpinEdit1 = new TSpinEdit(Panel1);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setGeometry(ToQRect(design::Part("SpinEdit1").Place));
  SpinEdit1->SetValue(design::kStartInterval);
  Label1 = Part<QLabel>(Panel1, design::Part("Label1"));
  Label2 = Part<QLabel>(Panel1, design::Part("Label2"));

  Button1 = Button(Panel1, design::Part("Button1"));
  Button2 = Button(Panel1, design::Part("Button2"));
  Button3 = Button(Panel1, design::Part("Button3"));
  Button5 = Button(Panel1, design::Part("Button5"));
  Button6 = Button(Panel1, design::Part("Button6"));

  CheckBox2 = Part<QCheckBox>(Panel1, design::Part("CheckBox2"));
  CheckBox3 = Part<QCheckBox>(Panel1, design::Part("CheckBox3"));
  RadioButton1 = Part<QRadioButton>(Panel1, design::Part("RadioButton1"));
  RadioButton2 = Part<QRadioButton>(Panel1, design::Part("RadioButton2"));

  // Save and Abort are children of the dialog itself, not of Panel1.
  Button7 = Button(this, design::Part("Button7"));
  Button4 = Button(this, design::Part("Button4"));
  Button8 = Button(Panel1, design::Part("Button8"));

  // Lowered outside, raised inside: an etched frame.
  Panel2 = Frame(Panel1, design::Part("Panel2"), QFrame::Box | QFrame::Sunken);
  constexpr TPartDesign label3 = design::Part("Label3");
  Label3 = new QLabel(FromLatin1(label3.Caption), Panel2);
  Label3->setObjectName(FromLatin1(label3.Name));
  Label3->setGeometry(ToQRect(label3.Place));
  // The label keeps its design geometry, so a long hint wraps inside it instead of widening it.
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  CheckBox1 = Part<QCheckBox>(Panel1, design::Part("CheckBox1"));

  // The keyboard goes through the parts in the design's order.
  QWidget* previous = nullptr;
  for (const TPartDesign& part : design::kParts) {
    // findChild searches all descendants, so Label3 inside Panel2 is found too.
    QWidget* w = findChild<QWidget*>(FromLatin1(part.Name));
    // Names with no widget, and widgets without tab focus such as labels, are left out of the
    // chain.
    if (w == nullptr || !(w->focusPolicy() & Qt::TabFocus)) continue;
    // The first focusable widget only starts the chain; each later one is placed after the one
    // before it.
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }

  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());

  KeepOffTaskbar(*this);
  parts_ = std::make_unique<TQtSettingsDialogParts>(*this);
}

TQtForm2::~TQtForm2() = default;

ISettingsDialogParts& TQtForm2::Parts() { return *parts_; }

void TQtForm2::changeEvent(QEvent* event) {
  // The restore is queued so the window manager's state change finishes before it is undone.
  QDialog::changeEvent(event);
  // Only while open: a closed dialog gets its normal state when "Settings" shows it again.
  if (event->type() == QEvent::WindowStateChange && isVisible() &&
      (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Checked again because the dialog may have closed before the queued call runs.
          if (isVisible()) BringToFront(*this);
        },
        Qt::QueuedConnection);
}

}  // namespace zelvo
