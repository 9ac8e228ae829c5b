#include "platform/linux/ProcStatFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/linux/RegularFile.h"

namespace zelvo::platform {
namespace {

constexpr size_t kFirstRoom = 16 * 1024;

// Room for the next reading: what the last one needed and a margin for counters that gain digits
// and processors that come online, so that the next one fits in a single read.
size_t RoomAfter(size_t text) { return std::min(text + text / 2 + 4096, ProcStatFile::kLimit + 1); }

}  // namespace

ProcStatFile::ProcStatFile(std::string path) : path_(std::move(path)) {}

ProcStatFile::~ProcStatFile() = default;

void ProcStatFile::Grow(size_t room, size_t keep) {
  auto bigger = std::make_unique_for_overwrite<char[]>(room);
  if (keep > 0) std::memcpy(bigger.get(), buffer_.get(), keep);
  buffer_ = std::move(bigger);
  room_ = room;
}

ProcStatFile::Reading ProcStatFile::Read() {
  lastReads_ = 0;
  if (!fd_.valid()) {
    // Refused unless it is a regular file (as /proc/stat is): nothing waits on a FIFO.
    OpenedFile file = OpenRegularFile(path_);
    if (!file.Fd.valid()) return {{}, file.NotRegular ? EINVAL : file.Error};
    fd_ = std::move(file.Fd);
  }
  if (room_ == 0) Grow(kFirstRoom, 0);
  size_t have = 0;
  for (;;) {
    const ssize_t n = ::pread(fd_.get(), buffer_.get() + have, room_ - have, static_cast<off_t>(have));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      fd_.reset();  // opened afresh at the next reading
      return {{}, error};
    }
    ++lastReads_;
    have += static_cast<size_t>(n);
    // Both a regular file and the kernel's generated text give less than asked only at the end.
    if (have < room_) break;
    if (have > kLimit) return {{}, EFBIG};
    Grow(std::min(room_ * 2, kLimit + 1), have);
  }
  if (RoomAfter(have) > room_) Grow(RoomAfter(have), have);
  return {std::string_view(buffer_.get(), have), 0};
}

}  // namespace zelvo::platform
