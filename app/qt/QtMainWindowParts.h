/*
 * Holds one adapter for each main-window widget that is not itself a part, and hands them to
 * TForm1 through IMainWindowParts. The gauges and the timer are taken from the form at each call.
 * Every adapter refers to a widget it does not own.
 */
#pragma once
// The main window's Qt widgets as the parts its logic drives.

#include "app/qt/QtLabel.h"
#include "app/qt/QtMenuItem.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtPanel.h"
#include "app/qt/QtPopupMenu.h"
#include "app/qt/QtStaticText.h"
#include "app/qt/QtTextTrayIcon.h"
#include "app/qt/QtWindow.h"
#include "app/toolkit/IMainWindowParts.h"

namespace zelvo {

// A declaration is enough, since only a reference is held.
class TQtForm1;

class TQtMainWindowParts final : public IMainWindowParts {
 public:
  // The window's widgets are built; they outlive this.
  explicit TQtMainWindowParts(TQtForm1& form);

  IWindow& Window() override { return window_; }
  IPanel& Panel1() override { return panel1_; }
  IGauge& Gauge1() override;
  ILabel& Label1() override { return label1_; }
  ILabel& Label2() override { return label2_; }
  IGauge& Gauge2() override;
  ITimer& Timer1() override;
  IStaticText& StaticText2() override { return staticText2_; }
  IStaticText& StaticText1() override { return staticText1_; }
  IPopupMenu& PopupMenu1() override { return popupMenu1_; }
  IMenuItem& Restorewindow1() override { return restorewindow1_; }
  IMenuItem& Settings1() override { return settings1_; }
  IMenuItem& About1() override { return about1_; }
  IMenuItem& Stayontopofotherwindows1() override { return stayontopofotherwindows1_; }
  IMenuItem& Exit1() override { return exit1_; }
  ITextTrayIcon& TextTrayIcon1() override { return textTrayIcon1_; }
  IMessageBoxes& MessageBoxes() override { return messageBoxes_; }

 private:
  // Read at call time for the gauges and the timer.
  TQtForm1& form_;
  // Members are initialised in this order from the form's fields, all of which must be set by
  // then.
  TQtWindow window_;
  TQtPanel panel1_;
  TQtLabel label1_;
  TQtLabel label2_;
  TQtStaticText staticText2_;
  TQtStaticText staticText1_;
  TQtPopupMenu popupMenu1_;
  TQtMenuItem restorewindow1_;
  TQtMenuItem settings1_;
  TQtMenuItem about1_;
  TQtMenuItem stayontopofotherwindows1_;
  TQtMenuItem exit1_;
  TQtTextTrayIcon textTrayIcon1_;
  TQtMessageBoxes messageBoxes_;
};

}  // namespace zelvo
