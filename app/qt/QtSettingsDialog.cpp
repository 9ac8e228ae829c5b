/*
 * Builds the settings dialog's widgets from the design table, each at its designed place, and
 * wraps the ones the dialog logic drives in adapters kept in adapters_. The widgets are Qt
 * children of the frame, so deleting the frame deletes them, while the adapters only refer to
 * them. After building, keyboard order is set from the design's part list by object name, and the
 * dialog is centred on the primary screen.
 */
#include "app/qt/QtSettingsDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <type_traits>

#include "app/design/SettingsDialogDesign.h"
#include "app/qt/QtButton.h"
#include "app/qt/QtCheckBox.h"
#include "app/qt/QtColorDialog.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtRadioButton.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/SpinEdit.h"
#include "app/qt/widgets/TaskbarButton.h"

namespace zelvo {
namespace {

namespace design = settings_dialog;

// A part that sizes itself to its caption.
template <class W>
W* Part(QWidget* parent, const TPartDesign& part) {
  auto* w = new W(FromLatin1(part.Caption), parent);
  // The tab-order loop in the constructor finds widgets by this name, so it must match the
  // design's.
  w->setObjectName(FromLatin1(part.Name));
  w->move(ToQPoint(part.Place.TopLeft()));
  // Sizes to the caption, so the design's width and height are not used here.
  w->adjustSize();
  // Labels have no checked state, so only buttons take the design's value.
  if constexpr (std::is_base_of_v<QAbstractButton, W>) w->setChecked(part.Checked);
  return w;
}

QPushButton* Button(QWidget* parent, const TPartDesign& part) {
  auto* b = Part<QPushButton>(parent, part);
  // Unlike other parts, a button takes the design's full size over what adjustSize chose.
  b->resize(ToQRect(part.Place).size());
  // Enter does not press any of them.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

QFrame* Panel(QWidget* parent, const TPartDesign& part, int style) {
  auto* f = new QFrame(parent);
  f->setObjectName(FromLatin1(part.Name));
  f->setGeometry(ToQRect(part.Place));
  f->setFrameStyle(style);
  return f;
}

}  // namespace

// Each part of SettingsDialogPartList.h.
TQtSettingsDialog::TQtSettingsDialog() : frame_(std::make_unique<TQtDialogFrame>()) {
  TQtDialogFrame& dialog = *frame_;
  Window_ = &dialog.WindowPart();
  const auto button = [&](QWidget* parent, const TPartDesign& part) {
    return &adapters_.Make<TQtButton>(*Button(parent, part));
  };
  const auto checkBox = [&](QWidget* parent, const TPartDesign& part) {
    return &adapters_.Make<TQtCheckBox>(*Part<QCheckBox>(parent, part));
  };
  // Qt makes the radio buttons of one parent a group.
  const auto radioButton = [&](QWidget* parent, const TPartDesign& part) {
    return &adapters_.Make<TQtRadioButton>(*Part<QRadioButton>(parent, part));
  };

  QFrame* panel1 = Panel(&dialog, design::Part("Panel1"), QFrame::Panel | QFrame::Raised);

  auto* spinEdit1 = new TSpinEdit(panel1);
  spinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  spinEdit1->setGeometry(ToQRect(design::Part("SpinEdit1").Place));
  spinEdit1->SetValue(design::kStartInterval);
  // The spin edit is stored as the widget itself, with no adapter.
  SpinEdit1_ = spinEdit1;
  Part<QLabel>(panel1, design::Part("Label1"));
  Part<QLabel>(panel1, design::Part("Label2"));

  Button1_ = button(panel1, design::Part("Button1"));
  Button2_ = button(panel1, design::Part("Button2"));
  Button3_ = button(panel1, design::Part("Button3"));
  Button5_ = button(panel1, design::Part("Button5"));
  Button6_ = button(panel1, design::Part("Button6"));

  CheckBox2_ = checkBox(panel1, design::Part("CheckBox2"));
  CheckBox3_ = checkBox(panel1, design::Part("CheckBox3"));
  RadioButton1_ = radioButton(panel1, design::Part("RadioButton1"));
  RadioButton2_ = radioButton(panel1, design::Part("RadioButton2"));

  // These two sit on the dialog outside the panel, while Button8 is on the panel.
  Button7_ = button(&dialog, design::Part("Button7"));
  Button4_ = button(&dialog, design::Part("Button4"));
  Button8_ = button(panel1, design::Part("Button8"));

  // Lowered outside, raised inside: an etched frame.
  QFrame* panel2 = Panel(panel1, design::Part("Panel2"), QFrame::Box | QFrame::Sunken);
  constexpr TPartDesign label3 = design::Part("Label3");
  auto* hint = new QLabel(FromLatin1(label3.Caption), panel2);
  hint->setObjectName(FromLatin1(label3.Name));
  hint->setGeometry(ToQRect(label3.Place));
  // Fixed to the designed box and wrapped, not sized to its caption.
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  CheckBox1_ = checkBox(panel1, design::Part("CheckBox1"));

  // The keyboard goes through the parts in the design's order.
  QWidget* previous = nullptr;
  for (const TPartDesign& part : design::kParts) {
    QWidget* w = dialog.findChild<QWidget*>(FromLatin1(part.Name));
    // Labels and frames take no Tab focus and are skipped, as is any part not found.
    if (w == nullptr || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }

  // Aligns the centres: for a 1920x1080 screen at 0,0 (centre 959,539) and a 400x300 dialog
  // (centre 199,149), the dialog moves to 760,390.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dialog.move(screen->geometry().center() - dialog.rect().center());

  KeepOffTaskbar(dialog);
  ColorDialog1_ = &adapters_.Make<TQtColorDialog>(dialog);
  // Error and information boxes are modal over this dialog.
  MessageBoxes_ = &adapters_.Make<TQtMessageBoxes>(&dialog);
}

// Defined here so TQtDialogFrame is complete; adapters_ goes first, then frame_ deletes the dialog
// and its child widgets.
TQtSettingsDialog::~TQtSettingsDialog() = default;

}  // namespace zelvo
