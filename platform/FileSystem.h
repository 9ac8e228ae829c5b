#pragma once
// Files as the settings need them: reading a file in pieces, and replacing a whole file so that
// the old one survives any failed write.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

// What a failed file operation amounts to for the user.
enum class IoFailure { AccessDenied, DiskFull, NotRegularFile, Other };

class FileSystemError : public std::runtime_error {
 public:
  FileSystemError(IoFailure kind, int code, const std::string& what)
      : std::runtime_error(what), kind_(kind), code_(code) {}
  IoFailure Kind() const { return kind_; }
  // The operating system's error number.
  int Code() const { return code_; }

 private:
  IoFailure kind_;
  int code_;
};

class IInputFile : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000002ULL, 0x496e70757446696cULL};
  // Fills the front of `buffer`; returns how many bytes it got, 0 at the end of the file.
  // Throws FileSystemError.
  virtual size_t Read(std::span<char> buffer) = 0;
  // The file's size when it was opened, if the system says; a reader refuses a huge file by it
  // before reading a byte.
  virtual std::optional<uint64_t> Size() { return std::nullopt; }
};

class IFileSystem : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000003ULL, 0x46696c6553797374ULL};
  // Empty when no file exists at `path`; throws FileSystemError when one exists but cannot be opened.
  virtual Ref<IInputFile> OpenForReading(const std::string& path) = 0;
  // Creates or replaces the file with `contents`. The new file is written and synced beside the
  // old one first and then renamed over it, so a failure leaves the old file as it was.
  // Throws FileSystemError.
  virtual void ReplaceFile(const std::string& path, std::string_view contents) = 0;
};

inline IFileSystem& FileSystem() { return Use<IFileSystem>(); }

}  // namespace zelvo::platform
