#pragma once
// The main window: processor name, two load gauges, the memory text and the tray icon.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/ErrorReport.h"
#include "app/ProcessorReadings.h"
#include "app/WorkArea.h"
#include "sysinfo/SystemInfo.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace zelvo {

class TForm2;
class TGauge;
class TStaticText;
class TTextTrayIcon;
class TTimer;

// The monitor window's program-wide state.
inline std::int32_t CpuCount = 0;        // processors reported by the system, set at activation
inline std::uint8_t GaugeTurn = 1;       // 1: the next tick updates Gauge1, 0: Gauge2
inline std::uint8_t TopMostApplied = 0;  // the first tick has applied the stay-on-top choice
inline std::uint8_t WindowHidden = 0;    // the main window is hidden to the tray

// Free memory in whole percent, truncated; 0 when the total reads 0.
std::uint64_t FreeMemoryPercent(std::uint64_t available, std::uint64_t total);

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 193;
  static constexpr int ClientHeight = 89;
  static constexpr std::uint32_t kDesignRefreshInterval = 500;  // ms, until settings say otherwise
  static constexpr int kBalloonSeconds = 10;

  // The window reads the processors through `readings`, memory through SystemInfo1, and places
  // itself in `workArea`. It builds the settings dialog last, hidden.
  explicit TForm1(Ref<IProcessorReadings> readings = MakeLibraryReadings(),
                  Ref<IWorkArea> workArea = MakeScreenWorkArea());
  ~TForm1() override;

  QFrame* Panel1;                     // the raised panel that holds every visible part
  TGauge* Gauge1;                     // processor 0's load
  QLabel* Label1;                     // "Core 1"
  QLabel* Label2;                     // "Core 2"
  TGauge* Gauge2;                     // processor 1's load, served only with exactly two
  TTimer* Timer1;                     // the refresh tick
  TStaticText* StaticText2;           // the memory text
  TStaticText* StaticText1;           // the processor's name
  QMenu* PopupMenu1;                  // the tray icon's menu
  QAction* Restorewindow1;            // "Restore window"
  QAction* Settings1;                 // "Settings"
  QAction* About1;                    // "About"
  QAction* N1;                        // the separator
  QAction* Stayontopofotherwindows1;  // its check mark is the stay-on-top choice
  QAction* Exit1;                     // "Exit"
  TTextTrayIcon* TextTrayIcon1;       // the free-memory percentage in the tray
  // Built with the window; a registered owner of the wrong type stops the window's creation.
  sysinfo::TSystemInfo SystemInfo1;

  std::string DataDirectory;
  // The settings dialog, built with the window and living as long.
  TForm2* Form2;

  // Handlers; each may throw, the event entry reports the error.
  void FormActivate();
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

  // Sunken borders on both texts, or none.
  void ShowBevels(bool on);
  // Single-line borders on both gauges, or none.
  void ShowGaugeBorders(bool on);
  // The three lines the tray click shows, from fresh memory figures.
  QString MemoryBalloonText() const;
  // Puts the window fully onto the work area of the screen nearest to it, when it is not fully on
  // one (a saved place on a screen unplugged since, or far off).
  void KeepOnScreen();

  // True where a press starts moving the window: the outer frame that Panel1 leaves free.
  bool BorderDragHitTest(const QPoint& pos) const;

  bool StaysOnTop() const;
  // Setting the state the window already has does nothing.
  void SetStayOnTop(bool on);

 signals:
  // The window has closed after saving its position. A tool window's closing does not end the
  // event loop by itself, so the program entry ends it on this.
  void Closed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct MemoryFigures {
    std::uint64_t Total = 0;
    std::uint64_t Available = 0;
    std::uint64_t FreePercent = 0;
  };
  // Everything one tick shows, read before anything is shown.
  struct TickFigures {
    TGauge* Gauge = nullptr;  // the gauge whose turn it was, if any
    std::int32_t Load = 0;
    MemoryFigures Memory;
    std::uint64_t TrayPercent = 0;
  };
  // Total, available, then both again for the percentage: four queries.
  MemoryFigures ReadMemoryFigures() const;
  // The load of the processor whose turn it is, then the memory figures; passes the turn on.
  TickFigures ReadTickFigures();
  void ShowTickFigures(const TickFigures& figures);

  void BuildParts();
  void BuildMenu();

  Ref<IProcessorReadings> readings_;
  Ref<IWorkArea> workArea_;
  std::unique_ptr<TForm2> form2_;
  TRepeatedRun ticks_;
  bool activated_ = false;
  bool positionFailed_ = false;
  bool shown_ = false;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace zelvo
