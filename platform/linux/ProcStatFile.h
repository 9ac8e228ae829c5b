#pragma once
// /proc/stat, or a file standing in for it, read whole at every call. The file stays open and is
// read again from its start: the kernel writes the text afresh for a read at offset 0. The room is
// kept from one reading to the next, so a text of any size comes in one read once the first has
// found its size.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/linux/UniqueFd.h"

namespace zelvo::platform {

class ProcStatFile {
 public:
  // At most this much text: the file grows with processors and interrupts, never that far.
  static constexpr size_t kLimit = 16 * 1024 * 1024;

  explicit ProcStatFile(std::string path);
  ~ProcStatFile();
  ProcStatFile(const ProcStatFile&) = delete;
  ProcStatFile& operator=(const ProcStatFile&) = delete;

  struct Reading {
    std::string_view Text;  // valid until the next Read
    int Error = 0;          // the system's error number when the file could not be read
  };
  Reading Read();

  // The reads the last Read made: 1 once the room fits the text.
  int LastReads() const { return lastReads_; }

 private:
  void Grow(size_t room, size_t keep);

  std::string path_;
  UniqueFd fd_;
  std::unique_ptr<char[]> buffer_;
  size_t room_ = 0;
  int lastReads_ = 0;
};

}  // namespace zelvo::platform
