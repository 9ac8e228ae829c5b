#pragma once
// The eleven values of "settings.ini", in line order.

#include <cstdint>

#include "app/settings/Color.h"

namespace zelvo::settings {

// What a left click on the tray icon does.
enum class TrayAction { ShowBalloon, ToggleWindow };

struct MonitorSettings {
  int32_t RefreshInterval = 100;  // milliseconds
  bool StayOnTop = false;
  bool ShowBevels = true;
  bool ShowGaugeBorders = true;
  TColor TextColor = clWindowText;
  TColor BackgroundColor = clBtnFace;
  TColor LabelTextColor = clWindowText;
  TColor GaugeBackColor = clWhite;
  TColor GaugeProgressColor = clBlack;
  TColor TrayTextColor = clWhite;
  TrayAction TrayClickAction = TrayAction::ShowBalloon;

  friend bool operator==(const MonitorSettings&, const MonitorSettings&) = default;
};

// The windows as designed, before any file was read. The refresh timer itself starts at 500 ms;
// the dialog's interval field (and so a saved file) says 100.
constexpr MonitorSettings kDesignTimeSettings{};

}  // namespace zelvo::settings
