#pragma once
// The six colours the user can set on the main window: each is one settings line and one button
// of the dialog, and each sets several parts at once.

#include <array>

#include "app/settings/Color.h"

namespace zelvo {

class TForm1;

enum class TColorTarget {
  MainText,        // the static texts
  MainBackground,  // the window, Panel1 and the static texts
  LabelText,       // the labels
  GaugeBack,       // the gauges
  GaugeProgress,   // the gauges
  TrayText,        // the tray icon's text
};

// In the order of the settings lines 5 to 10 and of the dialog's colour buttons.
inline constexpr std::array kColorTargets{TColorTarget::MainText,      TColorTarget::MainBackground,
                                          TColorTarget::LabelText,     TColorTarget::GaugeBack,
                                          TColorTarget::GaugeProgress, TColorTarget::TrayText};

// Sets every part of the target, in order.
void SetTargetColor(TForm1& form, TColorTarget target, TColor color);
// The colour of the target's first part, which speaks for all of them.
TColor TargetColor(const TForm1& form, TColorTarget target);

}  // namespace zelvo
