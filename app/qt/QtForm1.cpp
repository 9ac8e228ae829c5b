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
#include "app/widgets/Fonts.h"
#include "app/widgets/Gauge.h"
#include "app/widgets/StaticText.h"
#include "app/widgets/TextTrayIcon.h"
#include "app/widgets/Timer.h"
#include "app/widgets/WidgetColors.h"

namespace zelvo {
namespace {

const QString kHint = QStringLiteral("Click the outer border of the window and drag it into your favorite position!");

// Font heights in pixels: 8 point for the window and the labels, 7 point for the texts.
constexpr int kWindowFontPixels = 11;
constexpr int kTextFontPixels = 9;

}  // namespace

TQtForm1::TQtForm1(Ref<IProcessorReadings> readings, Ref<IWorkArea> workArea)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Zelvo"));
  setFixedSize(TForm1::ClientWidth, TForm1::ClientHeight);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), kWindowFontPixels));
  SetColor(*this, clBtnFace);
  setToolTip(kHint);
  BuildParts();
  BuildMenu();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  form2_ = std::make_unique<TQtForm2>();
  Form2 = form2_.get();
  parts_ = std::make_unique<TQtMainWindowParts>(*this);
  logic_ = std::make_unique<TForm1>(*parts_, Form2->Parts(), std::move(readings), std::move(workArea));
}

TQtForm1::~TQtForm1() = default;

void TQtForm1::BuildParts() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(ToQRect(TForm1::kPanel1Place));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  SetColor(*Panel1, clBtnFace);

  const auto makeGauge = [this](const char* name, int top) {
    auto* g = new TGauge(Panel1);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(48, top, 135, 13);
    return g;
  };
  const auto makeLabel = [this](const char* name, const char* caption, int top) {
    auto* l = new QLabel(QString::fromLatin1(caption), Panel1);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(8, top, 36, 14);
    l->setFont(PixelFont(QStringLiteral("Arial"), kWindowFontPixels, true));
    SetFontColor(*l, clWindowText);
    return l;
  };
  const auto makeStaticText = [this](const char* name, const QRect& place) {
    auto* t = new TStaticText(Panel1);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(place);
    t->setFont(PixelFont(QStringLiteral("Arial"), kTextFontPixels));
    t->SetBorderStyle(TStaticBorder::Sunken);
    t->SetCaption(QStringLiteral("?"));
    SetColor(*t, clBtnFace);
    SetFontColor(*t, clWindowText);
    return t;
  };

  Gauge1 = makeGauge("Gauge1", 26);
  Label1 = makeLabel("Label1", "Core 1", 26);
  Label2 = makeLabel("Label2", "Core 2", 39);
  Gauge2 = makeGauge("Gauge2", 40);

  Timer1 = new TTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->SetInterval(TForm1::kDesignRefreshInterval);

  StaticText2 = makeStaticText("StaticText2", QRect(6, 57, 177, 25));
  StaticText1 = makeStaticText("StaticText1", QRect(5, 5, 180, 17));
}

void TQtForm1::BuildMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  const auto item = [this](const char* name, const char* caption) {
    QAction* a = PopupMenu1->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  Restorewindow1 = item("Restorewindow1", "Restore window");
  Settings1 = item("Settings1", "Settings");
  About1 = item("About1", "About");
  N1 = PopupMenu1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Stayontopofotherwindows1 = item("Stayontopofotherwindows1", "Stay on top of other windows");
  Stayontopofotherwindows1->setCheckable(true);
  Exit1 = item("Exit1", "Exit");

  TextTrayIcon1 = new TTextTrayIcon(this, this);
  TextTrayIcon1->setObjectName(QStringLiteral("TextTrayIcon1"));
  TextTrayIcon1->SetHint(QStringLiteral("Zelvo"));
  TextTrayIcon1->SetFont(PixelFont(QStringLiteral("Arial"), kWindowFontPixels));
  TextTrayIcon1->SetFontColor(clWhite);
  TextTrayIcon1->SetText(QStringLiteral("?"));
  TextTrayIcon1->SetPopupMenu(PopupMenu1);
  TextTrayIcon1->SetMinimizeToTray(true);
  TextTrayIcon1->SetIconVisible(true);
}

bool TQtForm1::StaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

bool TQtForm1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && logic_) logic_->Activated();
  return QWidget::event(e);
}

void TQtForm1::closeEvent(QCloseEvent* e) {
  if (logic_ && !logic_->CloseQuery()) {
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
  emit Closed();
}

void TQtForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!shown_) {
    shown_ = true;
    activateWindow();
  }
}

void TQtForm1::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !logic_ || !logic_->BorderDragHitTest(ToPoint(e->position().toPoint()))) {
    QWidget::mousePressEvent(e);
    return;
  }
  e->accept();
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
  if (dragging_ && e->button() == Qt::LeftButton) dragging_ = false;
  QWidget::mouseReleaseEvent(e);
}

}  // namespace zelvo
