// Files on Windows. A replacement is written to a temporary file in the same folder, flushed, and
// moved over the target in one step, so the target is either the old file or the complete new one.

#include <array>
#include <atomic>
#include <string>

#include "platform/FileSystem.h"
#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

struct ErrorFailure {
  DWORD Code;
  IoFailure Kind;
};

// Win32 error codes mapped to the program's failure kinds; any code not listed maps to Other.
constexpr ErrorFailure kErrorFailures[] = {
    {ERROR_ACCESS_DENIED, IoFailure::AccessDenied},
    {ERROR_WRITE_PROTECT, IoFailure::AccessDenied},
    {ERROR_SHARING_VIOLATION, IoFailure::AccessDenied},
    {ERROR_LOCK_VIOLATION, IoFailure::AccessDenied},
    {ERROR_DISK_FULL, IoFailure::DiskFull},
    {ERROR_HANDLE_DISK_FULL, IoFailure::DiskFull},
};
static_assert(std::size(kErrorFailures) == 6);

IoFailure FailureOf(DWORD code) {
  for (const ErrorFailure& f : kErrorFailures)
    if (f.Code == code) return f.Kind;
  return IoFailure::Other;
}

[[noreturn]] void ThrowError(const std::string& action, const std::string& path, DWORD code) {
  // The message reads, for example, "Cannot open 'a.ini': Access is denied".
  throw FileSystemError(FailureOf(code), static_cast<int>(code), action + " '" + path + "': " + Win32ErrorText(code));
}

class TWindowsInputFile final : public TInterfacedObject<IInputFile> {
 public:
  TWindowsInputFile(HANDLE file, std::string path) : file_(file), path_(std::move(path)) {}

  std::optional<uint64_t> Size() override {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(file_.get(), &size)) return std::nullopt;
    return static_cast<uint64_t>(size.QuadPart);
  }

  size_t Read(std::span<char> buffer) override {
    DWORD got = 0;
    // Reads at most 1 GiB per call, so the request fits a DWORD; a successful read of 0 bytes is
    // the end of the file.
    const DWORD room = static_cast<DWORD>(std::min<size_t>(buffer.size(), 1u << 30));
    if (!::ReadFile(file_.get(), buffer.data(), room, &got, nullptr))
      ThrowError("Cannot read", path_, ::GetLastError());
    return got;
  }

 private:
  UniqueHandle file_;
  std::string path_;
};

// The new file beside the old one: closed, and removed unless it was moved into place.
class TemporaryFile {
 public:
  TemporaryFile(HANDLE file, std::wstring path) : file(file), path_(std::move(path)) {}
  // The handle is closed before the delete, since the file was opened without sharing and could
  // not be deleted while open.
  ~TemporaryFile() {
    file.reset();
    if (!path_.empty()) ::DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::wstring& Path() const { return path_; }
  // Clearing the path is all Keep does; the destructor then has nothing to delete.
  void Keep() { path_.clear(); }

  UniqueHandle file;

 private:
  std::wstring path_;
};

void WriteAll(HANDLE file, std::string_view data, const std::string& path) {
  while (!data.empty()) {
    // Each write is capped at 1 GiB, and a partial write moves the view on by the bytes written
    // before the next loop.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, data.data(), chunk, &written, nullptr)) ThrowError("Cannot write", path, ::GetLastError());
    data.remove_prefix(written);
  }
}

class TWindowsFileSystem final : public TInterfacedObject<IFileSystem> {
 public:
  Ref<IInputFile> OpenForReading(const std::string& path) override {
    HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      // A missing file or folder is no error: the caller gets an empty reference, meaning there is
      // nothing to read.
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
      ThrowError("Cannot open", path, error);
    }
    // The handle is owned here so that it closes if the type check throws, and it is released once
    // the input file is about to take it.
    UniqueHandle owned(file);
    // A device or a pipe under the file's name could block a read for ever.
    if (::GetFileType(file) != FILE_TYPE_DISK) ThrowError("Cannot open", path, ERROR_ACCESS_DENIED);
    owned.release();
    return Make<IInputFile, TWindowsInputFile>(file, path);
  }

  void ReplaceFile(const std::string& path, std::string_view contents) override {
    const std::wstring target = Wide(path);
    // A read-only file stays refused, as it would be when written in place.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
      ThrowError("Cannot write", path, ERROR_ACCESS_DENIED);

    TemporaryFile temporary = CreateTemporary(path, target);
    WriteAll(temporary.file.get(), contents, path);
    if (!::FlushFileBuffers(temporary.file.get())) ThrowError("Cannot write", path, ::GetLastError());
    // The temporary file is written and flushed before the handle closes here; it must be closed
    // before the move, since it was opened without sharing.
    temporary.file.reset();
    // With MOVEFILE_WRITE_THROUGH the call returns only once the move is on disk.
    if (!::MoveFileExW(temporary.Path().c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      ThrowError("Cannot replace", path, ::GetLastError());
    // The temporary file is kept only after a successful move; a throw at any earlier step leaves
    // it for the destructor to delete.
    temporary.Keep();
  }

 private:
  // Creates "<path>.<pid>.<n>.tmp" beside the target; `path` names it in the errors.
  TemporaryFile CreateTemporary(const std::string& path, const std::wstring& target) {
    for (int attempt = 0;; ++attempt) {
      // With process id 1234 and counter 0, "settings.ini" gets "settings.ini.1234.0.tmp".
      std::wstring candidate = target + L"." + std::to_wstring(::GetCurrentProcessId()) + L"." +
                               std::to_wstring(counter_.fetch_add(1)) + L".tmp";
      HANDLE file =
          ::CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) return TemporaryFile(file, std::move(candidate));
      const DWORD error = ::GetLastError();
      // Only a name collision is retried, with a new counter value each time, for at most 101
      // attempts in all; any other error throws at once.
      if (error != ERROR_FILE_EXISTS || attempt == 100) ThrowError("Cannot create a file beside", path, error);
    }
  }

  // Atomic and shared by every call on this object, so calls from several threads each draw a
  // different number.
  std::atomic<unsigned> counter_{0};
};

}  // namespace

// The file system service on Windows is a new TWindowsFileSystem for each call.
template <>
Ref<IFileSystem> MakeSystemService<IFileSystem>() {
  return Make<IFileSystem, TWindowsFileSystem>();
}

}  // namespace zelvo::platform
