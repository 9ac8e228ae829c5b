/*
 * Builds the main window's widgets from the main_window design tables, then the settings dialog,
 * then the adapter parts and the TForm1 logic over both. The order is required: TQtMainWindowParts
 * dereferences the widget fields in its constructor, and TForm1 takes both windows' parts. After
 * that, Qt events pass to the logic. Activation calls Activated. Closing goes through CloseQuery.
 * A left press where BorderDragHitTest agrees moves the window. Closed is emitted only once a
 * close has gone through.
 */
#include "app/qt/QtForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "app/Unit1.h"
#include "app/qt/QtForm2.h"
#include "app/qt/QtMainWindowParts.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo {
namespace design = main_window;

TQtForm1::TQtForm1(Ref<IProcessorReadings> readings, Ref<IWorkArea> workArea)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(FromLatin1(design::kTitle));
  setFixedSize(TForm1::ClientWidth, TForm1::ClientHeight);
  setFont(ToQFont(design::kWindowFont));
  SetColor(*this, design::kWindowColor);
  setToolTip(FromLatin1(design::kHint));
  BuildParts();
  BuildMenu();
  // Centres on the primary screen; rect() is in local coordinates, so the centre difference is the
  // top-left. A 200 by 100 window on a 1920 by 1080 screen at the origin goes to (959-99, 539-49)
  // = (860, 490). With no primary screen the window stays where Qt puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  form2_ = std::make_unique<TQtForm2>();
  // Form2 is the public raw pointer; form2_ owns the dialog.
  Form2 = form2_.get();
  // Built only now, because it binds to every widget field that BuildParts and BuildMenu set.
  parts_ = std::make_unique<TQtMainWindowParts>(*this);
  logic_ = std::make_unique<TForm1>(*parts_, Form2->Parts(), std::move(readings), std::move(workArea));
}

TQtForm1::~TQtForm1() = default;

void TQtForm1::BuildParts() {
  // Each part takes its object name and geometry from its design entry.
  const auto place = [](QWidget* w, const TPartDesign& part) {
    w->setObjectName(FromLatin1(part.Name));
    w->setGeometry(ToQRect(part.Place));
  };
  // Gauges, labels and texts are children of Panel1, so their design places are relative to the
  // panel.
  Panel1 = new QFrame(this);
  place(Panel1, design::Part("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  SetColor(*Panel1, design::kWindowColor);

  const auto makeGauge = [&](const TPartDesign& part) {
    auto* g = new TGauge(Panel1);
    place(g, part);
    g->SetBackColor(design::kGaugeBackColor);
    g->SetForeColor(design::kGaugeForeColor);
    return g;
  };
  const auto makeLabel = [&](const TPartDesign& part) {
    auto* l = new QLabel(FromLatin1(part.Caption), Panel1);
    place(l, part);
    l->setFont(ToQFont(design::kLabelFont));
    SetFontColor(*l, design::kTextFontColor);
    return l;
  };
  const auto makeStaticText = [&](const TPartDesign& part) {
    auto* t = new TStaticText(Panel1);
    place(t, part);
    t->setFont(ToQFont(design::kTextFont));
    t->SetBorderStyle(TStaticBorder::Sunken);
    t->SetCaption(FromLatin1(part.Caption));
    SetColor(*t, design::kWindowColor);
    SetFontColor(*t, design::kTextFontColor);
    return t;
  };

  // Creation order matters: among siblings, a later child is drawn above an earlier one.
  Gauge1 = makeGauge(design::Part("Gauge1"));
  Label1 = makeLabel(design::Part("Label1"));
  Label2 = makeLabel(design::Part("Label2"));
  Gauge2 = makeGauge(design::Part("Gauge2"));

  // Parented to the window, so it is deleted with it.
  Timer1 = new TTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->SetInterval(TForm1::kDesignRefreshInterval);

  StaticText2 = makeStaticText(design::Part("StaticText2"));
  StaticText1 = makeStaticText(design::Part("StaticText1"));
}

void TQtForm1::BuildMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto item = [this](const design::TMenuItemDesign& row) {
    if (row.SeparatorBefore) {
      // N1 is reassigned for each row that has a separator before it, so it holds the last one.
      N1 = PopupMenu1->addSeparator();
      N1->setObjectName(QStringLiteral("N1"));
    }
    QAction* a = PopupMenu1->addAction(FromLatin1(row.Caption));
    a->setObjectName(FromLatin1(row.Name));
    a->setCheckable(row.Checkable);
    return a;
  };
  Restorewindow1 = item(design::MenuItem("Restorewindow1"));
  Settings1 = item(design::MenuItem("Settings1"));
  About1 = item(design::MenuItem("About1"));
  Stayontopofotherwindows1 = item(design::MenuItem("Stayontopofotherwindows1"));
  Exit1 = item(design::MenuItem("Exit1"));

  TextTrayIcon1 = new TTextTrayIcon(this, this);
  TextTrayIcon1->setObjectName(QStringLiteral("TextTrayIcon1"));
  TextTrayIcon1->SetHint(FromLatin1(design::kTitle));
  TextTrayIcon1->SetFont(ToQFont(design::kTrayFont));
  TextTrayIcon1->SetFontColor(design::kTrayFontColor);
  TextTrayIcon1->SetText(FromLatin1(design::kTrayText));
  TextTrayIcon1->SetPopupMenu(PopupMenu1);
  TextTrayIcon1->SetMinimizeToTray(true);
  TextTrayIcon1->SetIconVisible(true);
}

bool TQtForm1::StaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

bool TQtForm1::event(QEvent* e) {
  // Activation that arrives before logic_ exists is dropped.
  if (e->type() == QEvent::WindowActivate && logic_) logic_->Activated();
  return QWidget::event(e);
}

void TQtForm1::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps the window open when CloseQuery refuses; Closed is emitted only after
  // the base handler has run.
  if (logic_ && !logic_->CloseQuery()) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
  emit Closed();
}

void TQtForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only the first show activates the frameless window; later shows leave activation alone.
  if (!shown_) {
    shown_ = true;
    activateWindow();
  }
}

void TQtForm1::mousePressEvent(QMouseEvent* e) {
  // Presses other than left ones, presses made before the logic exists and presses outside the
  // drag area go to QWidget unchanged.
  if (e->button() != Qt::LeftButton || !logic_ || !logic_->BorderDragHitTest(ToPoint(e->position().toPoint()))) {
    QWidget::mousePressEvent(e);
    return;
  }
  e->accept();
  // The window manager's own move is tried first. If it is unavailable or refused, the offset is
  // tracked by hand. A press at global (500, 300) on a window at (400, 250) keeps (100, 50), so
  // moving to (600, 320) puts the window at (500, 270).
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  dragOffset_ = e->globalPosition().toPoint() - pos();
}

void TQtForm1::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) {
    QWidget::mouseMoveEvent(e);
    return;
  }
  move(e->globalPosition().toPoint() - dragOffset_);
}

void TQtForm1::mouseReleaseEvent(QMouseEvent* e) {
  // Only the left button's release ends a manual drag.
  if (dragging_ && e->button() == Qt::LeftButton) dragging_ = false;
  QWidget::mouseReleaseEvent(e);
}

}  // namespace zelvo
