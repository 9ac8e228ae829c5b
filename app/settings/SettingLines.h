#pragma once
// The lines of "settings.ini": what each line holds, how it is read and how it is written.

#include <string>
#include <string_view>
#include <variant>

#include "app/settings/MonitorSettings.h"

namespace zelvo::settings {

constexpr int kSettingLineCount = 11;

// One line's value: lines 1 and 5 to 10 integers (an interval, then colours), lines 2 to 4 flags,
// 11 the tray action.
using SettingValue = std::variant<int32_t, bool, TrayAction>;

// Reads one line's text. Flags and the tray action accept any text; the integer lines throw
// SettingsFileError for text that is not an integer.
SettingValue ParseSettingLine(int line, std::string_view text, const std::string& path);

std::string FormatSettingValue(const SettingValue& value);

// The record's value for a line, and the record with a line's value put in.
SettingValue SettingOf(const MonitorSettings& settings, int line);
void SetSetting(MonitorSettings& settings, int line, const SettingValue& value);

}  // namespace zelvo::settings
