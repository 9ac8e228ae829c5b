/*
 * Maps each of the eleven settings lines to the MonitorSettings field it holds, and chooses by
 * that field's type how the line is parsed, formatted, read and set. Lines are numbered from 1,
 * and LineAt checks them before any field is touched. The alternative that a field's type selects
 * is both what ParseSettingLine returns and what SetSetting expects.
 */
#include "app/settings/SettingLines.h"

#include <array>
#include <stdexcept>

#include "app/settings/IntegerText.h"
#include "app/settings/SettingsFileError.h"

namespace zelvo::settings {
namespace {

using FieldPointer = std::variant<int32_t MonitorSettings::*, bool MonitorSettings::*, TrayAction MonitorSettings::*>;

// One row per line. The member pointer's type decides which lambda each std::visit below runs.
struct SettingLine {
  FieldPointer Field;
};

// Row i - 1 is line i, in file order. The colour fields are TColor, which is int32_t, so they take
// the integer alternative just like the interval.
constexpr auto kSettingLines = std::to_array<SettingLine>({
    {&MonitorSettings::RefreshInterval},
    {&MonitorSettings::StayOnTop},
    {&MonitorSettings::ShowBevels},
    {&MonitorSettings::ShowGaugeBorders},
    {&MonitorSettings::TextColor},
    {&MonitorSettings::BackgroundColor},
    {&MonitorSettings::LabelTextColor},
    {&MonitorSettings::GaugeBackColor},
    {&MonitorSettings::GaugeProgressColor},
    {&MonitorSettings::TrayTextColor},
    {&MonitorSettings::TrayClickAction},
});
static_assert(kSettingLines.size() == kSettingLineCount, "kSettingLines has a row too many or too few");

// Exactly "1" is on; any other text, a blank or a leading zero included, is off.
constexpr std::string_view kOnText = "1";
// Written for false. Reading never compares against it, since any text other than kOnText reads as
// off.
constexpr std::string_view kOffText = "0";
constexpr std::string_view kShowBalloonText = "1";
constexpr std::string_view kToggleWindowText = "2";

const SettingLine& LineAt(int line) {
  if (line < 1 || line > kSettingLineCount)
    throw std::out_of_range("settings line " + std::to_string(line) + " does not exist");
  return kSettingLines[static_cast<size_t>(line - 1)];
}

// Integer lines are the only ones that can reject text; the error carries the file path and the
// line number.
int32_t IntegerOf(std::string_view text, const std::string& path, int line) {
  std::optional<int32_t> value = ParseInteger(text);
  if (!value) throw SettingsFileError::InvalidInteger(text, path, line);
  return *value;
}

// Joins lambdas into one visitor, so that std::visit picks a body by the type of the alternative
// it holds.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

SettingValue ParseSettingLine(int line, std::string_view text, const std::string& path) {
  return std::visit(Overloaded{
                        [&](int32_t MonitorSettings::*) -> SettingValue { return IntegerOf(text, path, line); },
                        [&](bool MonitorSettings::*) -> SettingValue { return text == kOnText; },
                        [&](TrayAction MonitorSettings::*) -> SettingValue {
                          return text == kShowBalloonText ? TrayAction::ShowBalloon : TrayAction::ToggleWindow;
                        },
                    },
                    LineAt(line).Field);
}

// Each text this writes parses back to the same value through ParseSettingLine: true gives "1" and
// back true, and ToggleWindow gives "2" and back ToggleWindow.
std::string FormatSettingValue(const SettingValue& value) {
  return std::visit(
      Overloaded{
          [](int32_t v) { return FormatInteger(v); },
          [](bool on) { return std::string(on ? kOnText : kOffText); },
          [](TrayAction a) { return std::string(a == TrayAction::ShowBalloon ? kShowBalloonText : kToggleWindowText); },
      },
      value);
}

SettingValue SettingOf(const MonitorSettings& settings, int line) {
  return std::visit([&](auto field) -> SettingValue { return settings.*field; }, LineAt(line).Field);
}

void SetSetting(MonitorSettings& settings, int line, const SettingValue& value) {
  std::visit(
      [&](auto field) {
        using T = std::remove_reference_t<decltype(settings.*field)>;
        settings.*field = std::get<T>(value);
      },
      LineAt(line).Field);
}

}  // namespace zelvo::settings
