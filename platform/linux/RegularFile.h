#pragma once
// Opening a file that must be a regular file. A FIFO blocks in open, a link to /dev/zero never
// ends, a socket or a folder is no file at all: each is refused at once.

#include <string>

#include "platform/RegularFile.h"

namespace zelvo::platform {

struct OpenedFile {
  int Fd = -1;              // open for reading, or -1
  int Error = 0;            // the system's error number when it could not be opened
  bool NotRegular = false;  // it exists but is not a regular file (links followed)
};

// The caller closes `Fd`.
OpenedFile OpenRegularFile(const std::string& path);

}  // namespace zelvo::platform
