// Files on a POSIX file system. A replacement is written to a hidden temporary file in the same
// folder, synced and renamed over the target: rename is atomic within one file system, so the
// target is either the old file or the complete new one.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/FileSystem.h"

namespace zelvo::platform {
namespace {

struct ErrnoFailure {
  int Errno;
  IoFailure Kind;
};

// EFBIG is what a process size limit gives: for the user that is the same as a full disk.
constexpr std::array kErrnoFailures{
    ErrnoFailure{EACCES, IoFailure::AccessDenied}, ErrnoFailure{EPERM, IoFailure::AccessDenied},
    ErrnoFailure{EROFS, IoFailure::AccessDenied},  ErrnoFailure{ENOSPC, IoFailure::DiskFull},
    ErrnoFailure{EDQUOT, IoFailure::DiskFull},     ErrnoFailure{EFBIG, IoFailure::DiskFull},
};

IoFailure FailureOf(int error) {
  for (const ErrnoFailure& f : kErrnoFailures)
    if (f.Errno == error) return f.Kind;
  return IoFailure::Other;
}

[[noreturn]] void ThrowErrno(const std::string& action, const std::string& path, int error) {
  throw FileSystemError(FailureOf(error), error, action + " '" + path + "': " + std::strerror(error));
}

class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting the error a delayed write may only show here.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// The new file beside the old one: closed, and removed unless it was renamed into place.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::string path) : fd(fd), path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return path_; }
  void Keep() { path_.clear(); }

  UniqueFd fd;

 private:
  std::string path_;
};

class TLinuxInputFile final : public TInterfacedObject<IInputFile> {
 public:
  TLinuxInputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  size_t Read(std::span<char> buffer) override {
    for (;;) {
      ssize_t n = ::read(fd_.get(), buffer.data(), buffer.size());
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) ThrowErrno("Cannot read", path_, errno);
    }
  }

 private:
  UniqueFd fd_;
  std::string path_;
};

void WriteAll(int fd, std::string_view data, const std::string& path) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("Cannot write", path, errno);
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// A link is followed, so that replacing the file keeps the link and changes what it points to.
std::string ResolvedTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

class TLinuxFileSystem final : public TInterfacedObject<IFileSystem> {
 public:
  Ref<IInputFile> OpenForReading(const std::string& path) override {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT || errno == ENOTDIR) return {};
      ThrowErrno("Cannot open", path, errno);
    }
    return Make<IInputFile, TLinuxInputFile>(fd, path);
  }

  void ReplaceFile(const std::string& path, std::string_view contents) override {
    const std::string target = ResolvedTarget(path);
    const std::string folder = FolderOf(target);

    // A file the user may not write stays refused, as it would be when written in place.
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) ThrowErrno("Cannot write", path, errno);

    TemporaryFile temporary = CreateTemporary(target);
    if (exists) ::fchmod(temporary.fd.get(), old.st_mode & 07777);  // best effort: keeps the mode
    WriteAll(temporary.fd.get(), contents, path);
    if (::fsync(temporary.fd.get()) != 0) ThrowErrno("Cannot write", path, errno);
    if (temporary.fd.Close() != 0) ThrowErrno("Cannot write", path, errno);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) ThrowErrno("Cannot replace", path, errno);
    temporary.Keep();
    SyncFolder(folder);
  }

 private:
  // Creates "<folder>/.<name>.<pid>.<n>.tmp".
  TemporaryFile CreateTemporary(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);
    for (int attempt = 0;; ++attempt) {
      std::string candidate = (folder == "/" ? "" : folder) + "/." + name + "." + std::to_string(::getpid()) + "." +
                              std::to_string(counter_.fetch_add(1)) + ".tmp";
      int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) return TemporaryFile(fd, std::move(candidate));
      if (errno != EEXIST || attempt == 100) ThrowErrno("Cannot create a file in", folder, errno);
    }
  }

  static void SyncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());  // the rename is done; a lost sync is not a failure
  }

  std::atomic<unsigned> counter_{0};
};

}  // namespace

template <>
Ref<IFileSystem> MakeSystemService<IFileSystem>() {
  return Make<IFileSystem, TLinuxFileSystem>();
}

}  // namespace zelvo::platform
