// Files on a POSIX file system. A replacement is written to a hidden temporary file in the same
// folder, synced and renamed over the target: rename is atomic within one file system, so the
// target is either the old file or the complete new one.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/linux/RegularFile.h"
#include "platform/linux/UniqueFd.h"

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

[[noreturn]] void ThrowNotRegular(const std::string& path) {
  throw FileSystemError(IoFailure::NotRegularFile, 0, "'" + path + "' is not a regular file");
}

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
  TLinuxInputFile(UniqueFd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}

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

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Links are followed, so that replacing the file keeps the link and changes what it points to;
// a link whose file does not exist yet gets it. A relative link counts from the link's folder.
std::string ResolvedTarget(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    std::string next(target, static_cast<size_t>(n));
    path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
  }
  return path;
}

// The process that made a temporary ".<name>.<pid>.<n>.tmp", when the name is one.
std::optional<pid_t> TemporaryOwner(std::string_view entry, std::string_view name) {
  const std::string prefix = "." + std::string(name) + ".";
  if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return std::nullopt;
  entry.remove_prefix(prefix.size());
  entry.remove_suffix(4);
  pid_t pid = 0;
  unsigned n = 0;
  const char* end = entry.data() + entry.size();
  auto [p, ec] = std::from_chars(entry.data(), end, pid);
  if (ec != std::errc() || p == end || *p != '.' || pid <= 0) return std::nullopt;
  auto [q, ec2] = std::from_chars(p + 1, end, n);
  if (ec2 != std::errc() || q != end) return std::nullopt;
  return pid;
}

// A save killed half way leaves its temporary behind; the next save of the same file removes the
// ones whose process is gone. A temporary of a running process may be its save in progress.
void RemoveDeadTemporaries(const std::string& folder, std::string_view name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> dead;
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<pid_t> owner = TemporaryOwner(entry->d_name, name);
    if (owner && ::kill(*owner, 0) != 0 && errno == ESRCH) dead.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  for (const std::string& entry : dead) ::unlink((folder + "/" + entry).c_str());
}

class TLinuxFileSystem final : public TInterfacedObject<IFileSystem> {
 public:
  Ref<IInputFile> OpenForReading(const std::string& path) override {
    OpenedFile file = OpenRegularFile(path);
    if (file.NotRegular) ThrowNotRegular(path);
    if (!file.Fd.valid()) {
      if (file.Error == ENOENT || file.Error == ENOTDIR) return {};
      ThrowErrno("Cannot open", path, file.Error);
    }
    return Make<IInputFile, TLinuxInputFile>(std::move(file.Fd), path);
  }

  void ReplaceFile(const std::string& path, std::string_view contents) override {
    const std::string target = ResolvedTarget(path);
    const std::string folder = FolderOf(target);

    // A file the user may not write stays refused, as it would be when written in place.
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) ThrowNotRegular(path);
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) ThrowErrno("Cannot write", path, errno);

    RemoveDeadTemporaries(folder, NameOf(target));
    std::optional<TemporaryFile> created = CreateTemporary(target);
    if (!created) {
      // A folder the user may not write, holding a file the user may: the file is written in
      // place, as it always could be, without the safety of a temporary.
      if (!exists) ThrowErrno("Cannot create a file in", folder, EACCES);
      WriteInPlace(target, path, contents);
      return;
    }
    TemporaryFile& temporary = *created;
    if (exists) ::fchmod(temporary.fd.get(), old.st_mode & 07777);  // best effort: keeps the mode
    WriteAll(temporary.fd.get(), contents, path);
    if (::fsync(temporary.fd.get()) != 0) ThrowErrno("Cannot write", path, errno);
    if (temporary.fd.Close() != 0) ThrowErrno("Cannot write", path, errno);
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) ThrowErrno("Cannot replace", path, errno);
    temporary.Keep();
    SyncFolder(folder);
  }

 private:
  // Creates "<folder>/.<name>.<pid>.<n>.tmp"; empty when the folder refuses new files.
  std::optional<TemporaryFile> CreateTemporary(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    for (int attempt = 0;; ++attempt) {
      std::string candidate = (folder == "/" ? "" : folder) + "/." + name + "." + std::to_string(::getpid()) + "." +
                              std::to_string(counter_.fetch_add(1)) + ".tmp";
      int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) return std::optional<TemporaryFile>(std::in_place, fd, std::move(candidate));
      if (errno == EACCES || errno == EPERM) return std::nullopt;
      if (errno != EEXIST || attempt == 100) ThrowErrno("Cannot create a file in", folder, errno);
    }
  }

  // Overwrites from the start and cuts the rest off, so that a write that fails half way leaves
  // the old file's tail rather than nothing.
  static void WriteInPlace(const std::string& target, const std::string& path, std::string_view contents) {
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) ThrowErrno("Cannot write", path, errno);
    WriteAll(fd.get(), contents, path);
    if (::ftruncate(fd.get(), static_cast<off_t>(contents.size())) != 0) ThrowErrno("Cannot write", path, errno);
    if (::fsync(fd.get()) != 0) ThrowErrno("Cannot write", path, errno);
    if (fd.Close() != 0) ThrowErrno("Cannot write", path, errno);
  }

  static void SyncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());  // the rename is done; a lost sync is not a failure
  }

  std::atomic<unsigned> counter_{0};
};

}  // namespace

template <>
Ref<IFileSystem> MakeSystemService<IFileSystem>() {
  return Make<IFileSystem, TLinuxFileSystem>();
}

}  // namespace zelvo::platform
