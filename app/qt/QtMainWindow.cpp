/*
 * Builds the main window's widgets under a TQtMainFrame and sets the base class's part pointers to
 * them. A widget that is not a part itself is wrapped in an adapter owned by adapters_. The gauges
 * and the timer are stored without an adapter. Panel1 parents the visible parts, and the frame
 * parents the panel, timer, menu, tray icon and message boxes. Centring comes last, once the
 * frame's size is set.
 */
#include "app/qt/QtMainWindow.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "app/design/MainWindowDesign.h"
#include "app/qt/QtLabel.h"
#include "app/qt/QtMenuItem.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtPanel.h"
#include "app/qt/QtPopupMenu.h"
#include "app/qt/QtStaticText.h"
#include "app/qt/QtTextTrayIcon.h"
#include "app/qt/QtTypes.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/TextTrayIcon.h"
#include "app/qt/widgets/Timer.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo {
namespace design = main_window;

// Each part of MainWindowPartList.h, made in the list's order.
TQtMainWindow::TQtMainWindow() : frame_(std::make_unique<TQtMainFrame>()) {
  TQtMainFrame& frame = *frame_;
  // The frame's TQtWindow lives as long as frame_, so the pointer stays valid for this object's
  // life.
  Window_ = &frame.WindowPart();

  const auto place = [](QWidget* w, const TPartDesign& part) {
    w->setObjectName(FromLatin1(part.Name));
    w->setGeometry(ToQRect(part.Place));
    // Fixed: a text set on a part whose size may change asks its parent to lay out again, an
    // event at every tick for a window that has no layout.
    w->setFixedSize(w->size());
  };
  auto* panel1 = new QFrame(&frame);
  place(panel1, design::Part("Panel1"));
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1->setLineWidth(1);
  SetColor(*panel1, design::kWindowColor);
  // Make returns a reference to the adapter it now owns.
  Panel1_ = &adapters_.Make<TQtPanel>(*panel1);

  const auto gauge = [&](const TPartDesign& part) {
    auto* g = new TGauge(panel1);
    place(g, part);
    g->SetBackColor(design::kGaugeBackColor);
    g->SetForeColor(design::kGaugeForeColor);
    return g;
  };
  const auto label = [&](const TPartDesign& part) {
    auto* l = new QLabel(FromLatin1(part.Caption), panel1);
    place(l, part);
    l->setFont(ToQFont(design::kLabelFont));
    SetFontColor(*l, design::kTextFontColor);
    // The label's widget is kept only through its adapter.
    return &adapters_.Make<TQtLabel>(*l);
  };
  const auto staticText = [&](const TPartDesign& part) {
    auto* t = new TStaticText(panel1);
    place(t, part);
    t->setFont(ToQFont(design::kTextFont));
    t->SetBorderStyle(TStaticBorder::Sunken);
    t->SetCaption(FromLatin1(part.Caption));
    SetColor(*t, design::kWindowColor);
    SetFontColor(*t, design::kTextFontColor);
    return &adapters_.Make<TQtStaticText>(*t);
  };
  Gauge1_ = gauge(design::Part("Gauge1"));
  Label1_ = label(design::Part("Label1"));
  Label2_ = label(design::Part("Label2"));
  Gauge2_ = gauge(design::Part("Gauge2"));

  auto* timer1 = new TTimer(&frame);
  timer1->setObjectName(QStringLiteral("Timer1"));
  // The start interval comes from the design.
  timer1->SetInterval(design::kRefreshInterval);
  Timer1_ = timer1;

  StaticText2_ = staticText(design::Part("StaticText2"));
  StaticText1_ = staticText(design::Part("StaticText1"));

  auto* popupMenu1 = new QMenu(&frame);
  popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1_ = &adapters_.Make<TQtPopupMenu>(*popupMenu1);
  const auto item = [&](const design::TMenuItemDesign& row) {
    // The separator is named N1 but not kept.
    if (row.SeparatorBefore) popupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* a = popupMenu1->addAction(FromLatin1(row.Caption));
    a->setObjectName(FromLatin1(row.Name));
    a->setCheckable(row.Checkable);
    return &adapters_.Make<TQtMenuItem>(*a);
  };
  Restorewindow1_ = item(design::MenuItem("Restorewindow1"));
  Settings1_ = item(design::MenuItem("Settings1"));
  About1_ = item(design::MenuItem("About1"));
  Stayontopofotherwindows1_ = item(design::MenuItem("Stayontopofotherwindows1"));
  Exit1_ = item(design::MenuItem("Exit1"));

  // The tray menu is the same popupMenu1 its adapter wraps.
  auto* tray = new TTextTrayIcon(&frame, &frame);
  tray->setObjectName(QStringLiteral("TextTrayIcon1"));
  tray->SetHint(FromLatin1(design::kTitle));
  tray->SetFont(ToQFont(design::kTrayFont));
  tray->SetFontColor(design::kTrayFontColor);
  tray->SetText(FromLatin1(design::kTrayText));
  tray->SetPopupMenu(popupMenu1);
  tray->SetMinimizeToTray(true);
  tray->SetIconVisible(true);
  TextTrayIcon1_ = &adapters_.Make<TQtTextTrayIcon>(*tray);

  // Boxes use the frame as their owner.
  MessageBoxes_ = &adapters_.Make<TQtMessageBoxes>(&frame);

  // With no primary screen the frame keeps Qt's placement.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    frame.move(screen->geometry().center() - frame.rect().center());
}

TQtMainWindow::~TQtMainWindow() = default;

}  // namespace zelvo
