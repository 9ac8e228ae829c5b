#pragma once
// Opening a file that must be a regular file. A FIFO blocks in open, a link to /dev/zero never
// ends, a socket or a folder is no file at all: each is refused at once.

#include <string>

#include "platform/RegularFile.h"
#include "platform/linux/UniqueFd.h"

namespace zelvo::platform {

struct OpenedFile {
  UniqueFd Fd;              // open for reading, or not valid
  int Error = 0;            // the system's error number when it could not be opened
  bool NotRegular = false;  // it exists but is not a regular file (links followed)
};

OpenedFile OpenRegularFile(const std::string& path);

}  // namespace zelvo::platform
