#pragma once
// The one error the settings and position files raise. Its text is what the user is shown;
// the file, the line and the kind say where and what for anyone who needs more.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace zelvo::settings {

class SettingsFileError : public std::runtime_error {
 public:
  enum class Kind { InvalidInteger, AccessDenied, DiskFull, NotRegularFile, IoError, TooLarge };

  // "'<text>' is not a valid integer value".
  static SettingsFileError InvalidInteger(std::string_view text, const std::string& path, int line);
  // "'<path>' is larger than <limit>": refused before any line is read.
  static SettingsFileError TooLarge(const std::string& path, std::string_view limit);
  // "File access denied", "Disk full" or "I/O error <number>", each followed by ": " and the
  // file and the system's reason; or "'<path>' is not a regular file". Line 0 when not on a line.
  static SettingsFileError FromFileSystem(const platform::FileSystemError& error, const std::string& path, int line);

  // The whole text; what() stops at a zero character that a line of the file may hold.
  const std::string& Message() const { return message_; }
  Kind ErrorKind() const { return kind_; }
  const std::string& Path() const { return path_; }
  int Line() const { return line_; }
  // The operating system's error number; 0 for a conversion error.
  int SystemCode() const { return code_; }

 private:
  SettingsFileError(Kind kind, const std::string& text, std::string path, int line, int code);

  std::string message_;
  Kind kind_;
  std::string path_;
  int line_;
  int code_;
};

}  // namespace zelvo::settings
