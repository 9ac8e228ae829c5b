#pragma once
// The parts of the main window, as a toolkit builds them from the design (layout, fonts, captions,
// the menu's items and the tray icon with its menu, hint "Zelvo" and text "?"). The window logic
// (TForm1) gets them at its construction and attaches its handlers to their events; the toolkit's
// window owns them and outlives the logic.
//
// The toolkit's window calls the logic back for the events that are the window's own:
// - TForm1::Activated() whenever the window is activated (the logic runs its start-up work once);
// - TForm1::CloseQuery() when the window is asked to close, by IWindow::Close or the system: true
//   lets it close (the toolkit then ends the program), false keeps it open;
// - TForm1::BorderDragHitTest(TPoint in client pixels): true where a press drags the window.
// The logic is built as TForm1(IMainWindowParts&, ISettingsDialogParts&, Ref<IProcessorReadings>,
// Ref<IWorkArea>) and builds the dialog's logic (TForm2) itself.

#include "app/toolkit/IGauge.h"
#include "app/toolkit/ILabel.h"
#include "app/toolkit/IMenuItem.h"
#include "app/toolkit/IMessageBoxes.h"
#include "app/toolkit/IPanel.h"
#include "app/toolkit/IPopupMenu.h"
#include "app/toolkit/IStaticText.h"
#include "app/toolkit/ITextTrayIcon.h"
#include "app/toolkit/ITimer.h"
#include "app/toolkit/IWindow.h"

namespace zelvo {

class IMainWindowParts {
 public:
  virtual ~IMainWindowParts() = default;

  virtual IWindow& Window() = 0;
  virtual IPanel& Panel1() = 0;
  virtual IGauge& Gauge1() = 0;
  virtual ILabel& Label1() = 0;
  virtual ILabel& Label2() = 0;
  virtual IGauge& Gauge2() = 0;
  virtual ITimer& Timer1() = 0;
  virtual IStaticText& StaticText2() = 0;
  virtual IStaticText& StaticText1() = 0;
  virtual IPopupMenu& PopupMenu1() = 0;
  virtual IMenuItem& Restorewindow1() = 0;
  virtual IMenuItem& Settings1() = 0;
  virtual IMenuItem& About1() = 0;
  virtual IMenuItem& Stayontopofotherwindows1() = 0;
  virtual IMenuItem& Exit1() = 0;
  virtual ITextTrayIcon& TextTrayIcon1() = 0;
  // Boxes over the main window; its error box is the program's general error report.
  virtual IMessageBoxes& MessageBoxes() = 0;
};

}  // namespace zelvo
