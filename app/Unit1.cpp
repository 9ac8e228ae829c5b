#include "app/Unit1.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "app/Credits.h"
#include "app/EventHandler.h"
#include "app/SettingsBinding.h"
#include "app/TidyProcessorName.h"
#include "app/Unit2.h"
#include "app/WorkArea.h"
#include "app/settings/SettingsFiles.h"

namespace zelvo {

std::uint64_t FreeMemoryPercent(std::uint64_t available, std::uint64_t total) {
  return total == 0 ? 0 : available * 100 / total;
}

// Each part's member, bound to the part the toolkit built.
#define ZELVO_MEMBER(Interface, Name, ...) Name(parts.Name()),
TForm1::TForm1(IMainWindowParts& parts, ISettingsDialogParts& dialogParts, Ref<IProcessorReadings> readings,
               Ref<IWorkArea> workArea)
    : ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_MEMBER) Gauges(PartsOf<IGauge>(parts)),
      Labels(PartsOf<ILabel>(parts)),
      StaticTexts(PartsOf<IStaticText>(parts)),
      readings_(std::move(readings)),
      workArea_(std::move(workArea)) {
  SetErrorReportBoxes(&MessageBoxes);
  ConnectHandlers();
  RunGuarded([this] { FormCreate(); });
  form2_ = std::make_unique<TForm2>(dialogParts, *this);
}
#undef ZELVO_MEMBER

TForm1::~TForm1() {
  DisconnectHandlers();
  if (ErrorReportBoxes() == &MessageBoxes) SetErrorReportBoxes(nullptr);
}

void TForm1::ConnectHandlers() {
#define ZELVO_CONNECT(Part, Event, Handler) Part.Event(EventHandler(this, &TForm1::Handler));
  ZELVO_MAIN_WINDOW_EVENTS(ZELVO_CONNECT)
#undef ZELVO_CONNECT
}

// The parts outlive the logic: none of their events may reach it any more.
void TForm1::DisconnectHandlers() {
#define ZELVO_DISCONNECT(Part, Event, Handler) Part.Event(nullptr);
  ZELVO_MAIN_WINDOW_EVENTS(ZELVO_DISCONNECT)
#undef ZELVO_DISCONNECT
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
  StaticText1.SetCaption(TidyProcessorName(readings_->ProcessorName()));
  CpuCount = readings_->ProcessorCount();
  const TRect area = workArea_->AvailableGeometry();
  if (!area.IsEmpty()) Window.Move(BottomRightPlacement(area, Window.ClientSize()));
  try {
    LoadPositionAndSettings(*this, Form2());
  } catch (...) {
    KeepOnScreen();  // a good first line of "position.ini" has taken effect all the same
    throw;
  }
  KeepOnScreen();
  TextTrayIcon1.HideTaskbarButton();
  Timer1.SetEnabled(true);
}

void TForm1::Activated() {
  // Activation comes again after every dialog and tray round trip; the start-up work runs once.
  if (activated_) return;
  activated_ = true;
  RunGuarded([this] { FormActivate(); });
}

void TForm1::KeepOnScreen() {
  const std::vector<TRect> areas = workArea_->AllAvailableGeometries();
  if (!areas.empty()) {
    const TPoint at = Window.Position();
    const TSize size = Window.ClientSize();
    Window.Move(OnScreenPlacement({at.X, at.Y, size.Width, size.Height}, areas));
  }
}

void TForm1::Timer1Timer() {
  ticks_.Run([this] { ShowTickFigures(ReadTickFigures()); });
}

TForm1::TickFigures TForm1::ReadTickFigures() {
  static_assert(std::tuple_size_v<decltype(Gauges)> == 2, "a gauge for each of two processors");
  TickFigures f;
  if (GaugeTurn == 1) {
    f.Gauge = Gauges[0];
    f.Load = readings_->ProcessorLoadPercent(0);
    if (CpuCount == 2) GaugeTurn = 0;
  } else if (CpuCount == 2) {
    f.Gauge = Gauges[1];
    f.Load = readings_->ProcessorLoadPercent(1);
    GaugeTurn = 1;
  }
  f.Memory = ReadMemoryFigures();
  f.TrayPercent = f.Memory.FreePercent;
  return f;
}

void TForm1::ShowTickFigures(const TickFigures& f) {
  if (f.Gauge) f.Gauge->SetProgress(f.Load);
  const MemoryFigures& m = f.Memory;
  StaticText2.SetCaption("Installed Memory: " + std::to_string(m.Total) + "kb\rAvailable: " +
                         std::to_string(m.Available) + "kb (" + std::to_string(m.FreePercent) + "%)");
  TextTrayIcon1.SetText(std::to_string(f.TrayPercent));
  if (TopMostApplied == 0) {
    Window.SetStayOnTop(Stayontopofotherwindows1.Checked());
    TopMostApplied = 1;
  }
}

TForm1::MemoryFigures TForm1::ReadMemoryFigures() const {
  // One reading: the kernel composes /proc/meminfo anew for each, and the text, the percentage and
  // the tray figure must agree while memory moves.
  const sysinfo::TSystemInfo::PhysMemoryFigures read = SystemInfo1.PhysMemory();
  MemoryFigures m;
  m.Total = static_cast<std::uint64_t>(read.Total);
  m.Available = static_cast<std::uint64_t>(read.Available);
  m.FreePercent = FreeMemoryPercent(m.Available, m.Total);
  return m;
}

std::string TForm1::MemoryBalloonText() const {
  const MemoryFigures m = ReadMemoryFigures();
  return "Total Physical Memory: " + std::to_string(m.Total) +
         "Kb\rAvailable Physical Memory: " + std::to_string(m.Available) +
         "Kb\rFree Percent: " + std::to_string(m.FreePercent) + "%";
}

void TForm1::TextTrayIcon1Click() {
  const std::string text = MemoryBalloonText();
  const TForm2& dialog = Form2();
  if (dialog.RadioButton1.Checked())
    TextTrayIcon1.ShowBalloon(std::string(kBalloonTitle), text, TBalloonIcon::Info, kBalloonSeconds);
  if (dialog.RadioButton2.Checked()) {
    if (WindowHidden == 1) {
      TextTrayIcon1.ShowMainWindow();
      WindowHidden = 0;
    } else {
      TextTrayIcon1.HideMainWindow();
      WindowHidden = 1;
    }
  }
}

void TForm1::Restorewindow1Click() {
  TextTrayIcon1.ShowMainWindow();
  WindowHidden = 0;
}

void TForm1::TextTrayIcon1MinimizeToTray() { WindowHidden = 1; }

void TForm1::Settings1Click() {
  IDialogWindow& dialog = Form2().Window;
  if (dialog.Visible()) {
    // Chosen again from the tray while it is open: one dialog is enough, brought back to the front.
    dialog.BringToFront();
    return;
  }
  dialog.ShowModal();
  Window.SetStayOnTop(Stayontopofotherwindows1.Checked());
}

void TForm1::About1Click() { MessageBoxes.ShowInformation(std::string(kAboutText)); }

void TForm1::Stayontopofotherwindows1Click() {
  const bool on = !Stayontopofotherwindows1.Checked();
  Stayontopofotherwindows1.SetChecked(on);
  Window.SetStayOnTop(on);
  Form2().CheckBox1.SetChecked(on);
}

void TForm1::Exit1Click() { Window.Close(); }

void TForm1::FormClose() {
  if (DataDirectory.empty()) return;  // no data folder: said once at the start
  const TPoint at = Window.Position();
  settings::WritePositionFile(settings::DataFilePath(DataDirectory, settings::kPositionFileName), {at.Y, at.X});
}

// Exit always ends the program. A position that cannot be saved is reported once; the window
// stays until that report is closed and then closes without trying again.
bool TForm1::CloseQuery() {
  if (positionFailed_ || RunGuarded([this] { FormClose(); })) return true;
  positionFailed_ = true;
  return !MessageBoxes.AfterErrorBox([this] { Window.Close(); });
}

void TForm1::ShowBevels(bool on) {
  for (IStaticText* t : StaticTexts) t->SetBorderStyle(on ? TStaticBorder::Sunken : TStaticBorder::None);
}

void TForm1::ShowGaugeBorders(bool on) {
  for (IGauge* g : Gauges) g->SetBorderStyle(on ? TGaugeBorder::Single : TGaugeBorder::None);
}

bool TForm1::BorderDragHitTest(TPoint pos) const {
  return TRect{0, 0, ClientWidth, ClientHeight}.Contains(pos) && !kPanel1Place.Contains(pos);
}

}  // namespace zelvo
