#include "app/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/Credits.h"
#include "app/ErrorReport.h"
#include "app/ModalDialogs.h"
#include "app/SettingsBinding.h"
#include "app/TidyProcessorName.h"
#include "app/Unit2.h"
#include "app/settings/SettingsFiles.h"
#include "app/widgets/Fonts.h"
#include "app/widgets/Gauge.h"
#include "app/widgets/StaticText.h"
#include "app/widgets/TextTrayIcon.h"
#include "app/widgets/Timer.h"
#include "app/widgets/WidgetColors.h"
#include "app/widgets/WindowFlag.h"

namespace zelvo {
namespace {

const QString kHint = QStringLiteral("Click the outer border of the window and drag it into your favorite position!");

// Font heights in pixels: 8 point for the window and the labels, 7 point for the texts.
constexpr int kWindowFontPixels = 11;
constexpr int kTextFontPixels = 9;

}  // namespace

std::uint64_t FreeMemoryPercent(std::uint64_t available, std::uint64_t total) {
  return total == 0 ? 0 : available * 100 / total;
}

TForm1::TForm1(Ref<IProcessorReadings> readings, Ref<IWorkArea> workArea)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      readings_(std::move(readings)),
      workArea_(std::move(workArea)) {
  setWindowTitle(QStringLiteral("Zelvo"));
  setFixedSize(ClientWidth, ClientHeight);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), kWindowFontPixels));
  SetColor(*this, clBtnFace);
  setToolTip(kHint);
  BuildParts();
  BuildMenu();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  SetErrorReportOwner(this);
  RunGuarded([this] { FormCreate(); });
  form2_ = std::make_unique<TForm2>(this);
  Form2 = form2_.get();
}

TForm1::~TForm1() = default;

void TForm1::BuildParts() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(2, 1, 190, 87);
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
  Timer1->SetInterval(kDesignRefreshInterval);
  connect(Timer1, &TTimer::Timer, this, [this] { ticks_.Run([this] { Timer1Timer(); }); });

  StaticText2 = makeStaticText("StaticText2", QRect(6, 57, 177, 25));
  StaticText1 = makeStaticText("StaticText1", QRect(5, 5, 180, 17));
}

void TForm1::BuildMenu() {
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
  const auto handle = [this](QAction* a, void (TForm1::*handler)()) {
    connect(a, &QAction::triggered, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
  };
  handle(Restorewindow1, &TForm1::Restorewindow1Click);
  handle(Settings1, &TForm1::Settings1Click);
  handle(About1, &TForm1::About1Click);
  handle(Exit1, &TForm1::Exit1Click);
  // The handler toggles from the mark the item had before the click, so Qt's own toggle is undone.
  connect(Stayontopofotherwindows1, &QAction::triggered, this, [this](bool checked) {
    Stayontopofotherwindows1->setChecked(!checked);
    RunGuarded([this] { Stayontopofotherwindows1Click(); });
  });

  TextTrayIcon1 = new TTextTrayIcon(this, this);
  TextTrayIcon1->setObjectName(QStringLiteral("TextTrayIcon1"));
  TextTrayIcon1->SetHint(QStringLiteral("Zelvo"));
  TextTrayIcon1->SetFont(PixelFont(QStringLiteral("Arial"), kWindowFontPixels));
  TextTrayIcon1->SetFontColor(clWhite);
  TextTrayIcon1->SetText(QStringLiteral("?"));
  TextTrayIcon1->SetPopupMenu(PopupMenu1);
  TextTrayIcon1->SetMinimizeToTray(true);
  connect(TextTrayIcon1, &TTextTrayIcon::Click, this, [this] { RunGuarded([this] { TextTrayIcon1Click(); }); });
  connect(TextTrayIcon1, &TTextTrayIcon::MinimizeToTrayDone, this,
          [this] { RunGuarded([this] { TextTrayIcon1MinimizeToTray(); }); });
  TextTrayIcon1->SetIconVisible(true);
}

// A start folder deleted under the program leaves no data folder: the program then runs on the
// design settings and touches no file, rather than reading and writing in "/".
void TForm1::FormCreate() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  DataDirectory = error ? std::string() : folder.string();
  WindowHidden = 0;
  GaugeTurn = 1;
  TopMostApplied = 0;
  CpuCount = 0;
  if (error) throw std::runtime_error(settings::NoDataFolderText(error.message()));
}

void TForm1::FormActivate() {
  StaticText1->SetCaption(QString::fromStdString(TidyProcessorName(readings_->ProcessorName())));
  CpuCount = readings_->ProcessorCount();
  const QRect area = workArea_->AvailableGeometry();
  if (!area.isEmpty()) move(BottomRightPlacement(area, size()));
  try {
    LoadPositionAndSettings(*this, *Form2);
  } catch (...) {
    KeepOnScreen();  // a good first line of "position.ini" has taken effect all the same
    throw;
  }
  KeepOnScreen();
  TextTrayIcon1->HideTaskbarButton();
  Timer1->SetEnabled(true);
}

void TForm1::KeepOnScreen() {
  const QList<QRect> areas = workArea_->AllAvailableGeometries();
  if (!areas.isEmpty()) move(OnScreenPlacement(QRect(pos(), size()), areas));
}

void TForm1::Timer1Timer() { ShowTickFigures(ReadTickFigures()); }

TForm1::TickFigures TForm1::ReadTickFigures() {
  TickFigures f;
  if (GaugeTurn == 1) {
    f.Gauge = Gauge1;
    f.Load = readings_->ProcessorLoadPercent(0);
    if (CpuCount == 2) GaugeTurn = 0;
  } else if (CpuCount == 2) {
    f.Gauge = Gauge2;
    f.Load = readings_->ProcessorLoadPercent(1);
    GaugeTurn = 1;
  }
  f.Memory = ReadMemoryFigures();
  const std::uint64_t available = static_cast<std::uint64_t>(SystemInfo1.AvailPhysMemory());
  f.TrayPercent = FreeMemoryPercent(available, static_cast<std::uint64_t>(SystemInfo1.TotalPhysMemory()));
  return f;
}

void TForm1::ShowTickFigures(const TickFigures& f) {
  if (f.Gauge) f.Gauge->SetProgress(f.Load);
  const MemoryFigures& m = f.Memory;
  StaticText2->SetCaption(
      QStringLiteral("Installed Memory: %1kb\rAvailable: %2kb (%3%)").arg(m.Total).arg(m.Available).arg(m.FreePercent));
  TextTrayIcon1->SetText(QString::number(f.TrayPercent));
  if (TopMostApplied == 0) {
    SetStayOnTop(Stayontopofotherwindows1->isChecked());
    TopMostApplied = 1;
  }
}

TForm1::MemoryFigures TForm1::ReadMemoryFigures() const {
  // Every figure is its own query, in this order.
  MemoryFigures m;
  m.Total = static_cast<std::uint64_t>(SystemInfo1.TotalPhysMemory());
  m.Available = static_cast<std::uint64_t>(SystemInfo1.AvailPhysMemory());
  const std::uint64_t available = static_cast<std::uint64_t>(SystemInfo1.AvailPhysMemory());
  m.FreePercent = FreeMemoryPercent(available, static_cast<std::uint64_t>(SystemInfo1.TotalPhysMemory()));
  return m;
}

QString TForm1::MemoryBalloonText() const {
  const MemoryFigures m = ReadMemoryFigures();
  return QStringLiteral(
             "Total Physical Memory: %1Kb\rAvailable Physical Memory: %2Kb\r"
             "Free Percent: %3%")
      .arg(m.Total)
      .arg(m.Available)
      .arg(m.FreePercent);
}

void TForm1::TextTrayIcon1Click() {
  const QString text = MemoryBalloonText();
  const TForm2& dialog = *Form2;
  if (dialog.RadioButton1->isChecked())
    TextTrayIcon1->ShowBalloon(kBalloonTitle, text, TBalloonIcon::Info, kBalloonSeconds);
  if (dialog.RadioButton2->isChecked()) {
    if (WindowHidden == 1) {
      TextTrayIcon1->ShowMainWindow();
      WindowHidden = 0;
    } else {
      TextTrayIcon1->HideMainWindow();
      WindowHidden = 1;
    }
  }
}

void TForm1::Restorewindow1Click() {
  TextTrayIcon1->ShowMainWindow();
  WindowHidden = 0;
}

void TForm1::TextTrayIcon1MinimizeToTray() { WindowHidden = 1; }

void TForm1::Settings1Click() {
  TForm2& dialog = *Form2;
  if (dialog.isVisible()) {
    // Chosen again from the tray while it is open: one dialog is enough, brought back to the front.
    dialog.BringToFront();
    return;
  }
  // Left minimised by a window manager last time, it would open invisible.
  dialog.setWindowState(dialog.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
  RunModal(dialog);
  SetStayOnTop(Stayontopofotherwindows1->isChecked());
}

void TForm1::About1Click() { ShowInformation(this, kAboutText); }

void TForm1::Stayontopofotherwindows1Click() {
  const bool on = !Stayontopofotherwindows1->isChecked();
  Stayontopofotherwindows1->setChecked(on);
  SetStayOnTop(on);
  Form2->CheckBox1->setChecked(on);
}

void TForm1::Exit1Click() { close(); }

void TForm1::FormClose() {
  if (DataDirectory.empty()) return;  // no data folder: said once at the start
  settings::WritePositionFile(settings::DataFilePath(DataDirectory, settings::kPositionFileName), {y(), x()});
}

void TForm1::ShowBevels(bool on) {
  for (TStaticText* t : {StaticText1, StaticText2}) t->SetBorderStyle(on ? TStaticBorder::Sunken : TStaticBorder::None);
}

void TForm1::ShowGaugeBorders(bool on) {
  for (TGauge* g : {Gauge1, Gauge2}) g->SetBorderStyle(on ? TGaugeBorder::Single : TGaugeBorder::None);
}

bool TForm1::BorderDragHitTest(const QPoint& pos) const {
  return rect().contains(pos) && !Panel1->geometry().contains(pos);
}

bool TForm1::StaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TForm1::SetStayOnTop(bool on) { SetWindowFlagInPlace(*this, Qt::WindowStaysOnTopHint, on); }

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !activated_) {
    // Activation comes again after every dialog and tray round trip; the start-up work runs once.
    activated_ = true;
    RunGuarded([this] { FormActivate(); });
  }
  return QWidget::event(e);
}

// Exit always ends the program. A position that cannot be saved is reported once; the window
// stays until that report is closed and then closes without trying again.
void TForm1::closeEvent(QCloseEvent* e) {
  if (!positionFailed_ && !RunGuarded([this] { FormClose(); })) {
    positionFailed_ = true;
    if (QMessageBox* box = OpenErrorBox()) {
      e->ignore();
      connect(box, &QDialog::finished, this, &QWidget::close);
      return;
    }
  }
  QWidget::closeEvent(e);
  emit Closed();
}

void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!shown_) {
    shown_ = true;
    activateWindow();
  }
}

void TForm1::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !BorderDragHitTest(e->position().toPoint())) {
    QWidget::mousePressEvent(e);
    return;
  }
  e->accept();
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  dragging_ = true;
  dragOffset_ = e->globalPosition().toPoint() - pos();
}

void TForm1::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) {
    QWidget::mouseMoveEvent(e);
    return;
  }
  move(e->globalPosition().toPoint() - dragOffset_);
}

void TForm1::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_ && e->button() == Qt::LeftButton) dragging_ = false;
  QWidget::mouseReleaseEvent(e);
}

}  // namespace zelvo
