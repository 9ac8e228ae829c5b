/*
 * Opens a path only when it names a regular file, and reads such a file whole. OpenRegularFile
 * opens without blocking, checks the open descriptor with fstat, and only then clears O_NONBLOCK
 * and hands the descriptor over. ReadRegularFile builds on it and gives nothing on any failure or
 * overlong file.
 */
#include "platform/linux/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zelvo::platform {

OpenedFile OpenRegularFile(const std::string& path) {
  OpenedFile out;
  // Without O_NONBLOCK opening a FIFO would wait for a writer.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) {
    out.Error = errno;
    out.NotRegular = errno == ENXIO;  // a socket
    return out;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) {
    out.Error = errno;
  } else if (!S_ISREG(st.st_mode)) {
    out.NotRegular = true;
  } else {
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    out.Fd = std::move(fd);
  }
  return out;
}

std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit) {
  const OpenedFile file = OpenRegularFile(path);
  if (!file.Fd.valid()) return std::nullopt;
  std::string bytes;
  bool ok = true;
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.Fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    // Checked before appending: a file of exactly `limit` bytes passes, one byte more gives
    // nothing.
    if (bytes.size() + static_cast<size_t>(n) > limit) {
      ok = false;
      break;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace zelvo::platform
