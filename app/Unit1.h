#pragma once
// The main window: processor name, two load gauges, the memory text and the tray icon.

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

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

// What the window reads from the machine and the files; the program entry connects them. A step
// whose source is not connected fails with an error.
struct TForm1Sources {
  std::function<std::string()> ProcessorName;  // processor 0's name
  std::function<std::int32_t()> ProcessorCount;
  std::function<void()> LoadPositionAndSettings;
  std::function<std::int32_t(std::uint8_t)> ProcessorLoadPercent;
  std::function<std::uint64_t()> TotalPhysMemory;  // kilobytes, read anew at every call
  std::function<std::uint64_t()> AvailPhysMemory;
};

// Free memory in whole percent, truncated; 0 when the total reads 0.
std::uint64_t FreeMemoryPercent(std::uint64_t available, std::uint64_t total);

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 193;
  static constexpr int ClientHeight = 89;

  explicit TForm1(Ref<IWorkArea> workArea = MakeScreenWorkArea(), QWidget* parent = nullptr);

  QFrame* Panel1;
  TGauge* Gauge1;
  QLabel* Label1;
  QLabel* Label2;
  TGauge* Gauge2;
  TTimer* Timer1;
  TStaticText* StaticText2;
  TStaticText* StaticText1;
  QMenu* PopupMenu1;
  QAction* Restorewindow1;
  QAction* Settings1;
  QAction* About1;
  QAction* N1;
  QAction* Stayontopofotherwindows1;
  QAction* Exit1;
  TTextTrayIcon* TextTrayIcon1;
  // Built with the window; a registered owner of the wrong type stops the window's creation.
  sysinfo::TSystemInfo SystemInfo1;

  std::string DataDirectory;
  TForm1Sources Sources;
  // The settings dialog, which registers itself here when it is built.
  TForm2* Form2 = nullptr;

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
  // Total, available, then both again for the percentage: four queries.
  MemoryFigures ReadMemoryFigures() const;

  void BuildParts();
  void BuildMenu();

  Ref<IWorkArea> workArea_;
  bool activated_ = false;
  bool positionFailed_ = false;
  bool shown_ = false;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace zelvo
