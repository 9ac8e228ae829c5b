#include "app/settings/SettingsFileError.h"

#include <array>

namespace zelvo::settings {
namespace {

struct FailureText {
  platform::IoFailure Failure;
  SettingsFileError::Kind Kind;
  std::string_view Text;  // "%d" stands for the system's error number, "%s" for the file
};

constexpr std::array kFailureTexts{
    FailureText{platform::IoFailure::AccessDenied, SettingsFileError::Kind::AccessDenied, "File access denied"},
    FailureText{platform::IoFailure::DiskFull, SettingsFileError::Kind::DiskFull, "Disk full"},
    FailureText{platform::IoFailure::NotRegularFile, SettingsFileError::Kind::NotRegularFile,
                "'%s' is not a regular file"},
    FailureText{platform::IoFailure::Other, SettingsFileError::Kind::IoError, "I/O error %d"},
};

static_assert(kFailureTexts.size() == 4);

constexpr std::string_view kInvalidIntegerText = "'%s' is not a valid integer value";
constexpr std::string_view kTooLargeText = "'%s' is larger than %l";

std::string Substitute(std::string_view format, std::string_view placeholder, std::string_view value) {
  std::string text(format);
  if (size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

// The backend's account of the failure ("cannot write '<path>': <reason>"), starting in lower case
// after the fixed text, and naming the file even when the backend did not.
std::string Detail(std::string_view what, const std::string& path) {
  std::string detail(what);
  if (detail.find(path) == std::string::npos) detail = "'" + path + "': " + detail;
  if (!detail.empty() && detail[0] >= 'A' && detail[0] <= 'Z') detail[0] = static_cast<char>(detail[0] - 'A' + 'a');
  return detail;
}

}  // namespace

SettingsFileError::SettingsFileError(Kind kind, const std::string& text, std::string path, int line, int code)
    : std::runtime_error(text), message_(text), kind_(kind), path_(std::move(path)), line_(line), code_(code) {}

SettingsFileError SettingsFileError::InvalidInteger(std::string_view text, const std::string& path, int line) {
  return SettingsFileError(Kind::InvalidInteger, Substitute(kInvalidIntegerText, "%s", text), path, line, 0);
}

SettingsFileError SettingsFileError::TooLarge(const std::string& path, std::string_view limit) {
  return SettingsFileError(Kind::TooLarge, Substitute(Substitute(kTooLargeText, "%l", limit), "%s", path), path, 0, 0);
}

SettingsFileError SettingsFileError::FromFileSystem(const platform::FileSystemError& error, const std::string& path,
                                                    int line) {
  const FailureText* found = &kFailureTexts.back();
  for (const FailureText& f : kFailureTexts)
    if (f.Failure == error.Kind()) found = &f;
  std::string text = Substitute(Substitute(found->Text, "%d", std::to_string(error.Code())), "%s", path);
  // The fixed text says what kind of failure; what follows names the file and the system's reason.
  if (found->Kind != Kind::NotRegularFile) text += ": " + Detail(error.what(), path);
  return SettingsFileError(found->Kind, text, path, line, error.Code());
}

}  // namespace zelvo::settings
