#pragma once
// Reading and writing "settings.ini" and "position.ini".
//
// Reading is interleaved with applying: the caller hands in the step that applies one line, and
// each line is applied before the next is read. The first bad line stops reading with a
// SettingsFileError; the lines before it stay applied and nothing after it is read.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/settings/MonitorSettings.h"
#include "app/settings/SettingLines.h"
#include "app/settings/SettingsFileError.h"
#include "app/settings/WindowPosition.h"

namespace zelvo::settings {

constexpr std::string_view kSettingsFileName = "settings.ini";
constexpr std::string_view kPositionFileName = "position.ini";
constexpr int kPositionLineCount = 2;

// Line 1 is `Top`, line 2 `Left`.
using PositionLineSink = std::function<void(int line, int32_t value)>;
using SettingLineSink = std::function<void(int line, const SettingValue& value)>;

// `directory` followed by the file name, with exactly one "/" between them. An empty directory
// means the program has no data folder: that throws, rather than naming a file in "/".
std::string DataFilePath(std::string_view directory, std::string_view fileName);

// What the user is told when the start folder cannot be found; `reason` is the system's.
std::string NoDataFolderText(std::string_view reason);

// False when no file exists at `path`; nothing is applied then.
bool ReadPositionFile(const std::string& path, const PositionLineSink& apply);
bool ReadSettingsFile(const std::string& path, const SettingLineSink& apply);

// Reads "position.ini", then "settings.ini", from `dataDirectory`. A failure in the position file
// leaves the settings file unread. Without a data folder (empty) nothing is read.
void ReadPositionAndSettingsFiles(std::string_view dataDirectory, const PositionLineSink& applyPosition,
                                  const SettingLineSink& applySetting);

// The files' text: one line each, ending in carriage return and line feed.
std::string FormatSettingsFile(const MonitorSettings& settings);
std::string FormatPositionFile(const WindowPosition& position);

// Create or replace the file; a failed write leaves the old file as it was.
void WriteSettingsFile(const std::string& path, const MonitorSettings& settings);
void WritePositionFile(const std::string& path, const WindowPosition& position);

}  // namespace zelvo::settings
