#pragma once
// The main window's logic: processor name, two load gauges, the memory text and the tray icon.
// It drives the parts a toolkit builds (IMainWindowParts) and holds no toolkit of its own.

#include <cstdint>
#include <memory>
#include <string>

#include "app/ErrorReport.h"
#include "app/ProcessorReadings.h"
#include "app/design/MainWindowDesign.h"
#include "app/toolkit/IMainWindowParts.h"
#include "app/toolkit/ISettingsDialogParts.h"
#include "app/toolkit/IWorkArea.h"
#include "sysinfo/SystemInfo.h"

namespace zelvo {

class TForm2;

// The monitor window's program-wide state.
inline std::int32_t CpuCount = 0;        // processors reported by the system, set at activation
inline std::uint8_t GaugeTurn = 1;       // 1: the next tick updates the first gauge, 0: the second
inline std::uint8_t TopMostApplied = 0;  // the first tick has applied the stay-on-top choice
inline std::uint8_t WindowHidden = 0;    // the main window is hidden to the tray

// Free memory in whole percent, truncated; 0 when the total reads 0.
std::uint64_t FreeMemoryPercent(std::uint64_t available, std::uint64_t total);

class TForm1 {
 public:
  static constexpr int ClientWidth = main_window::kClientSize.Width;
  static constexpr int ClientHeight = main_window::kClientSize.Height;
  // Panel1 covers all but the outer frame, by which the window is dragged.
  static constexpr TRect kPanel1Place = main_window::Part("Panel1").Place;
  static constexpr std::uint32_t kDesignRefreshInterval = main_window::kRefreshInterval;
  static constexpr int kBalloonSeconds = 10;

  // The window reads the processors through `readings`, memory through SystemInfo1, and places
  // itself in `workArea`. It runs FormCreate, then builds the settings dialog's logic on
  // `dialogParts`. Both parts outlive the logic.
  TForm1(IMainWindowParts& parts, ISettingsDialogParts& dialogParts, Ref<IProcessorReadings> readings,
         Ref<IWorkArea> workArea);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The parts, one member a row of MainWindowPartList.h.
#define ZELVO_MEMBER(Interface, Name, ...) Interface& Name;
  ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_MEMBER)
#undef ZELVO_MEMBER
  // The parts of each kind the window treats alike, in the list's order: Gauges[i] shows
  // processor i's load, the second only with exactly two processors.
  const MainWindowPartsOf<IGauge> Gauges;
  const MainWindowPartsOf<ILabel> Labels;
  const MainWindowPartsOf<IStaticText> StaticTexts;
  // Built with the window; a registered owner of the wrong type stops the window's creation.
  sysinfo::TSystemInfo SystemInfo1;

  std::string DataDirectory;

  // The settings dialog, built with the window and living as long.
  TForm2& Form2() { return *form2_; }
  const TForm2& Form2() const { return *form2_; }

  // Handlers of the parts' events (MainWindowPartList.h) and what they run; a handler that
  // returns nothing may throw, and the event reports the error.
  void FormActivate();
  // Every tick; a failure that repeats at every tick is shown once (TRepeatedRun).
  void Timer1Timer();
  void Exit1Click();
  void Settings1Click();
  void FormCreate();
  void FormClose();
  void TextTrayIcon1Click();
  void Restorewindow1Click();
  void TextTrayIcon1MinimizeToTray();
  void About1Click();
  void Stayontopofotherwindows1Click();

  // Every activation; the start-up work (FormActivate) runs at the first only.
  void Activated();
  // The window is asked to close: saves the position (FormClose). True lets it close. A position
  // that cannot be saved is reported once; the window then closes when that report is closed.
  bool CloseQuery();
  // True where a press starts moving the window (client pixels): the outer frame Panel1 leaves.
  bool BorderDragHitTest(TPoint pos) const;

  // Sunken borders on both texts, or none.
  void ShowBevels(bool on);
  // Single-line borders on both gauges, or none.
  void ShowGaugeBorders(bool on);
  // The three lines the tray click shows, from fresh memory figures.
  std::string MemoryBalloonText() const;
  // Puts the window fully onto the work area of the screen nearest to it, when it is not fully on
  // one (a saved place on a screen unplugged since, or far off).
  void KeepOnScreen();

 private:
  struct MemoryFigures {
    std::uint64_t Total = 0;
    std::uint64_t Available = 0;
    std::uint64_t FreePercent = 0;
  };
  // Everything one tick shows, read before anything is shown.
  struct TickFigures {
    IGauge* Gauge = nullptr;  // the gauge whose turn it was, if any
    std::int32_t Load = 0;
    MemoryFigures Memory;
    std::uint64_t TrayPercent = 0;
  };
  // Total, available and the percentage from one reading of the system.
  MemoryFigures ReadMemoryFigures() const;
  // The load of the processor whose turn it is, then the memory figures; passes the turn on.
  TickFigures ReadTickFigures();
  void ShowTickFigures(const TickFigures& figures);
  void ConnectHandlers();
  void DisconnectHandlers();

  Ref<IProcessorReadings> readings_;
  Ref<IWorkArea> workArea_;
  std::unique_ptr<TForm2> form2_;
  TRepeatedRun ticks_;
  bool activated_ = false;
  bool positionFailed_ = false;
};

}  // namespace zelvo
