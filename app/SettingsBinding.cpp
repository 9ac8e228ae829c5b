#include "app/SettingsBinding.h"

#include <array>

#include "app/ColorTargets.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/settings/SettingsFiles.h"

namespace zelvo {
namespace {

using settings::SettingValue;
using settings::TrayAction;

constexpr int kFirstColorLine = 5;

using ApplyLine = void (*)(TForm1&, TForm2&, const SettingValue&);

template <int Line>
void ApplyColor(TForm1& f1, TForm2&, const SettingValue& v) {
  SetTargetColor(f1, kColorTargets[Line - kFirstColorLine], std::get<std::int32_t>(v));
}

constexpr auto kApplyLines = std::to_array<ApplyLine>({
    // 1: the field clamps; the timer takes the same number unclamped, 0 stopping it.
    [](TForm1& f1, TForm2& f2, const SettingValue& v) {
      const std::int32_t ms = std::get<std::int32_t>(v);
      f2.SpinEdit1.SetValue(ms);
      f1.Timer1.SetInterval(static_cast<std::uint32_t>(ms));
    },
    // 2: only the marks; the window follows at the first tick.
    [](TForm1& f1, TForm2& f2, const SettingValue& v) {
      const bool on = std::get<bool>(v);
      f2.CheckBox1.SetChecked(on);
      f1.Stayontopofotherwindows1.SetChecked(on);
    },
    [](TForm1& f1, TForm2& f2, const SettingValue& v) {
      const bool on = std::get<bool>(v);
      f2.CheckBox2.SetChecked(on);
      f1.ShowBevels(on);
    },
    [](TForm1& f1, TForm2& f2, const SettingValue& v) {
      const bool on = std::get<bool>(v);
      f2.CheckBox3.SetChecked(on);
      f1.ShowGaugeBorders(on);
    },
    ApplyColor<5>,
    ApplyColor<6>,
    ApplyColor<7>,
    ApplyColor<8>,
    ApplyColor<9>,
    ApplyColor<10>,
    [](TForm1&, TForm2& f2, const SettingValue& v) {
      // Any value other than ShowBalloon checks RadioButton2.
      const bool balloon = std::get<TrayAction>(v) == TrayAction::ShowBalloon;
      (balloon ? f2.RadioButton1 : f2.RadioButton2).SetChecked(true);
    },
});
static_assert(kApplyLines.size() == settings::kSettingLineCount, "kApplyLines has a row too many or too few");

// The colour lines must end exactly at the last settings line: 5 + 6 = 11.
static_assert(kFirstColorLine + kColorTargets.size() == settings::kSettingLineCount);

std::string DataFile(const TForm1& form1, std::string_view name) {
  return settings::DataFilePath(form1.DataDirectory, name);
}

}  // namespace

void ApplySettingLine(TForm1& form1, TForm2& form2, int line, const SettingValue& value) {
  kApplyLines.at(static_cast<std::size_t>(line - 1))(form1, form2, value);
}

void ApplyPositionLine(TForm1& form1, int line, std::int32_t value) {
  const TPoint at = form1.Window.Position();
  form1.Window.Move(line == 1 ? TPoint{at.X, value} : TPoint{value, at.Y});
}

settings::MonitorSettings CaptureSettings(const TForm1& form1, const TForm2& form2) {
  settings::MonitorSettings s;
  s.RefreshInterval = form2.SpinEdit1.Value();
  s.StayOnTop = form2.CheckBox1.Checked();
  s.ShowBevels = form2.CheckBox2.Checked();
  s.ShowGaugeBorders = form2.CheckBox3.Checked();
  for (std::size_t i = 0; i < kColorTargets.size(); ++i)
    settings::SetSetting(s, kFirstColorLine + static_cast<int>(i), TargetColor(form1, kColorTargets[i]));
  s.TrayClickAction = form2.RadioButton1.Checked() ? TrayAction::ShowBalloon : TrayAction::ToggleWindow;
  return s;
}

void LoadPositionAndSettings(TForm1& form1, TForm2& form2) {
  settings::ReadPositionAndSettingsFiles(
      form1.DataDirectory, [&](int line, std::int32_t value) { ApplyPositionLine(form1, line, value); },
      [&](int line, const SettingValue& value) { ApplySettingLine(form1, form2, line, value); });
}

void SaveSettingsFile(const TForm1& form1, const TForm2& form2) {
  settings::WriteSettingsFile(DataFile(form1, settings::kSettingsFileName), CaptureSettings(form1, form2));
}

}  // namespace zelvo
