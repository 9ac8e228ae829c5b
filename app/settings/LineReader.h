#pragma once
// Reads a file line by line: a line is the text up to the next line feed with every carriage
// return dropped; a last line without a line end counts; past the end every line is empty.
// Only as much of the file is read as the lines asked for need.

#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zelvo::settings {

class LineReader {
 public:
  explicit LineReader(platform::IInputFile& file) : file_(file) {}
  // Throws platform::FileSystemError when the file cannot be read.
  std::string Next();

 private:
  bool Fill();

  platform::IInputFile& file_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  size_t start_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
};

}  // namespace zelvo::settings
