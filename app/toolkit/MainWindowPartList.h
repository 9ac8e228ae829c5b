#pragma once
// The main window's parts, each named here once. From these rows come the parts interface
// (IMainWindowParts), the slots both toolkits fill (TMainWindowParts), the logic's members
// (TForm1), the test doubles and the design tables (app/design/MainWindowDesign.h). Each toolkit
// builds the parts in its constructor: app/qt/QtMainWindow.cpp, app/win32/Win32MainWindow.cpp.
//
// One row a part, in the order the parts are made:
//   PART(interface, name)                                a part with no place on the window
//   PLACED(interface, name, parent, caption, left, top, width, height)
//                                                        a part at its place in its parent (none:
//                                                        the window's client area)
//   ITEM(interface, name, caption, separator before, checkable)
//                                                        an item of the tray icon's menu

#include "app/toolkit/PartList.h"

#define ZELVO_MAIN_WINDOW_PARTS(PART, PLACED, ITEM)                                                            \
  PART(IWindow, Window)                                                                                        \
  PLACED(IPanel, Panel1, , "", 2, 1, 190, 87)         /* the raised panel that holds every visible part */     \
  PLACED(IGauge, Gauge1, Panel1, "", 48, 26, 135, 13) /* processor 0's load */                                 \
  PLACED(ILabel, Label1, Panel1, "Core 1", 8, 26, 36, 14)                                                      \
  PLACED(ILabel, Label2, Panel1, "Core 2", 8, 39, 36, 14)                                                      \
  PLACED(IGauge, Gauge2, Panel1, "", 48, 40, 135, 13)           /* processor 1's, served only with two */      \
  PART(ITimer, Timer1)                                          /* the refresh tick */                         \
  PLACED(IStaticText, StaticText2, Panel1, "?", 6, 57, 177, 25) /* the memory text */                          \
  PLACED(IStaticText, StaticText1, Panel1, "?", 5, 5, 180, 17)  /* the processor's name */                     \
  PART(IPopupMenu, PopupMenu1)                                  /* the tray icon's menu */                     \
  ITEM(IMenuItem, Restorewindow1, "Restore window", false, false)                                              \
  ITEM(IMenuItem, Settings1, "Settings", false, false)                                                         \
  ITEM(IMenuItem, About1, "About", false, false)                                                               \
  ITEM(IMenuItem, Stayontopofotherwindows1, "Stay on top of other windows", true, true) /* its mark: on top */ \
  ITEM(IMenuItem, Exit1, "Exit", false, false)                                                                 \
  PART(ITextTrayIcon, TextTrayIcon1) /* the free-memory percentage in the tray */                              \
  PART(IMessageBoxes, MessageBoxes)  /* over the main window; also the general error report */

// The logic's handler of each event of a part: EVENT(part, event, handler of TForm1).
#define ZELVO_MAIN_WINDOW_EVENTS(EVENT)                                   \
  EVENT(Window, OnActivate, Activated)                                    \
  EVENT(Window, OnCloseQuery, CloseQuery)                                 \
  EVENT(Window, OnBorderDragHitTest, BorderDragHitTest)                   \
  EVENT(Timer1, OnTimer, Timer1Timer)                                     \
  EVENT(Restorewindow1, OnClick, Restorewindow1Click)                     \
  EVENT(Settings1, OnClick, Settings1Click)                               \
  EVENT(About1, OnClick, About1Click)                                     \
  EVENT(Stayontopofotherwindows1, OnClick, Stayontopofotherwindows1Click) \
  EVENT(Exit1, OnClick, Exit1Click)                                       \
  EVENT(TextTrayIcon1, OnClick, TextTrayIcon1Click)                       \
  EVENT(TextTrayIcon1, OnMinimizeToTray, TextTrayIcon1MinimizeToTray)

// Every part alike, as X(interface, name, ...).
#define ZELVO_EACH_MAIN_WINDOW_PART(X) ZELVO_MAIN_WINDOW_PARTS(X, X, X)
