#pragma once
// Reading a file that must be a regular file, on every backend: a FIFO, a device, a folder or a
// file larger than the limit is refused at once, never waited on or read without end.

#include <cstddef>
#include <optional>
#include <string>

namespace zelvo::platform {

// The whole of a regular file of at most `limit` bytes; empty when there is none, it cannot be
// read, or it is larger.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit);

}  // namespace zelvo::platform
