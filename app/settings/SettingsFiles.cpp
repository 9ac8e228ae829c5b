#include "app/settings/SettingsFiles.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "app/settings/IntegerText.h"
#include "app/settings/LineReader.h"
#include "platform/FileSystem.h"

namespace zelvo::settings {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Both files hold a few dozen bytes; a file above the limit is refused before a byte is read, so
// a huge or sparse file costs neither memory nor time.
constexpr size_t kFileLimit = 64 * 1024;
constexpr std::string_view kFileLimitText = "64 KiB";
// The longest line the writers produce is 11 characters ("-2147483648"); a line longer than this
// is no setting anyone wrote, whatever the line holds.
constexpr size_t kLongestLine = 1024;

// Reads lines 1 to `count` of the file, handing each line's text to `readLine` before the next
// line is read. False when there is no file.
template <class ReadLine>
bool ReadLines(const std::string& path, int count, ReadLine readLine) {
  int line = 0;
  try {
    Ref<platform::IInputFile> file = platform::FileSystem().OpenForReading(path);
    if (!file) return false;
    if (std::optional<uint64_t> size = file->Size(); size && *size > kFileLimit)
      throw SettingsFileError::TooLarge(path, kFileLimitText);
    LineReader lines(*file, kFileLimit);
    for (line = 1; line <= count; ++line) {
      std::string text = lines.Next();
      if (text.size() > kLongestLine) throw SettingsFileError::InvalidInteger(text, path, line);
      readLine(line, text);
    }
    return true;
  } catch (const LineReader::BudgetSpent&) {
    throw SettingsFileError::TooLarge(path, kFileLimitText);
  } catch (const platform::FileSystemError& e) {
    throw SettingsFileError::FromFileSystem(e, path, line);
  }
}

void Replace(const std::string& path, const std::string& contents) {
  try {
    platform::FileSystem().ReplaceFile(path, contents);
  } catch (const platform::FileSystemError& e) {
    throw SettingsFileError::FromFileSystem(e, path, 0);
  }
}

}  // namespace

std::string DataFilePath(std::string_view directory, std::string_view fileName) {
  if (directory.empty())
    throw std::runtime_error("There is no start folder to keep '" + std::string(fileName) + "' in");
  std::string path(directory);
  if (!path.ends_with('/')) path += '/';
  path += fileName;
  return path;
}

bool ReadPositionFile(const std::string& path, const PositionLineSink& apply) {
  return ReadLines(path, kPositionLineCount, [&](int line, const std::string& text) {
    std::optional<int32_t> value = ParseInteger(text);
    if (!value) throw SettingsFileError::InvalidInteger(text, path, line);
    apply(line, *value);
  });
}

bool ReadSettingsFile(const std::string& path, const SettingLineSink& apply) {
  return ReadLines(path, kSettingLineCount,
                   [&](int line, const std::string& text) { apply(line, ParseSettingLine(line, text, path)); });
}

void ReadPositionAndSettingsFiles(std::string_view dataDirectory, const PositionLineSink& applyPosition,
                                  const SettingLineSink& applySetting) {
  if (dataDirectory.empty()) return;
  ReadPositionFile(DataFilePath(dataDirectory, kPositionFileName), applyPosition);
  ReadSettingsFile(DataFilePath(dataDirectory, kSettingsFileName), applySetting);
}

std::string NoDataFolderText(std::string_view reason) {
  return "The start folder cannot be found (" + std::string(reason) + "): the settings are neither read nor saved";
}

std::string FormatSettingsFile(const MonitorSettings& settings) {
  std::string text;
  for (int line = 1; line <= kSettingLineCount; ++line) {
    text += FormatSettingValue(SettingOf(settings, line));
    text += kLineEnd;
  }
  return text;
}

std::string FormatPositionFile(const WindowPosition& position) {
  std::string text;
  for (int32_t value : {position.Top, position.Left}) {
    text += FormatInteger(value);
    text += kLineEnd;
  }
  return text;
}

void WriteSettingsFile(const std::string& path, const MonitorSettings& settings) {
  Replace(path, FormatSettingsFile(settings));
}

void WritePositionFile(const std::string& path, const WindowPosition& position) {
  Replace(path, FormatPositionFile(position));
}

}  // namespace zelvo::settings
