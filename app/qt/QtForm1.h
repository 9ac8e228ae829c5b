#pragma once
// The main window on Qt: its widgets, laid out as designed, and the window events that are Qt's
// (activation, closing, dragging by the outer frame). What the window does is TForm1's.

#include <QPoint>
#include <QWidget>
#include <memory>

#include "app/ProcessorReadings.h"
#include "app/qt/QtScreenWorkArea.h"
#include "app/toolkit/IWorkArea.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace zelvo {

class TForm1;
class TGauge;
class TQtForm2;
class TQtMainWindowParts;
class TStaticText;
class TTextTrayIcon;
class TTimer;

class TQtForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the widgets, then the settings dialog hidden, then the logic on both.
  explicit TQtForm1(Ref<IProcessorReadings> readings = MakeLibraryReadings(),
                    Ref<IWorkArea> workArea = MakeScreenWorkArea());
  ~TQtForm1() override;

  QFrame* Panel1;                     // the raised panel that holds every visible part
  TGauge* Gauge1;                     // processor 0's load
  QLabel* Label1;                     // "Core 1"
  QLabel* Label2;                     // "Core 2"
  TGauge* Gauge2;                     // processor 1's load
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
  TQtForm2* Form2;                    // the settings dialog, built with the window and living as long

  // The window's handlers and state.
  TForm1& Logic() { return *logic_; }

  bool StaysOnTop() const;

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
  void BuildParts();
  void BuildMenu();

  std::unique_ptr<TQtForm2> form2_;
  std::unique_ptr<TQtMainWindowParts> parts_;
  // Last, so it goes first: its parts outlive it.
  std::unique_ptr<TForm1> logic_;
  bool shown_ = false;
  bool dragging_ = false;
  QPoint dragOffset_;
};

}  // namespace zelvo
