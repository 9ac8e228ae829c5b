/*
 * Binds each adapter to the form's widget when the parts are constructed, so every widget field
 * must already be set. The gauges and the timer are returned as the form's widgets themselves,
 * read from its fields on each call.
 */
#include "app/qt/QtMainWindowParts.h"

#include <QFrame>

#include "app/qt/QtForm1.h"
#include "app/qt/widgets/Gauge.h"
#include "app/qt/widgets/Timer.h"

namespace zelvo {

TQtMainWindowParts::TQtMainWindowParts(TQtForm1& form)
    : form_(form),
      window_(form),
      panel1_(*form.Panel1),
      label1_(*form.Label1),
      label2_(*form.Label2),
      staticText2_(*form.StaticText2),
      staticText1_(*form.StaticText1),
      popupMenu1_(*form.PopupMenu1),
      restorewindow1_(*form.Restorewindow1),
      settings1_(*form.Settings1),
      about1_(*form.About1),
      stayontopofotherwindows1_(*form.Stayontopofotherwindows1),
      exit1_(*form.Exit1),
      textTrayIcon1_(*form.TextTrayIcon1),
      messageBoxes_(&form) {}

IGauge& TQtMainWindowParts::Gauge1() { return *form_.Gauge1; }
IGauge& TQtMainWindowParts::Gauge2() { return *form_.Gauge2; }
// Converting the widget pointer to the interface reference needs TTimer to derive from ITimer.
ITimer& TQtMainWindowParts::Timer1() { return *form_.Timer1; }

}  // namespace zelvo
