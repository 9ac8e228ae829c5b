#pragma once
// Reads a file line by line: a line is the text up to the next line feed with every carriage
// return dropped; a last line without a line end counts; past the end every line is empty.
// Only as much of the file is read as the lines asked for need, and never more than a budget of
// bytes, so a file that grows while it is read, or lies about its size, still ends.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zelvo::settings {

class LineReader {
 public:
  LineReader(platform::IInputFile& file, size_t budget) : file_(file), budget_(budget) {}
  // Throws platform::FileSystemError when the file cannot be read, and BudgetSpent when the file
  // holds more than the budget.
  std::string Next();

  struct BudgetSpent {};

 private:
  bool Fill();

  platform::IInputFile& file_;
  size_t budget_;
  size_t read_ = 0;
  std::vector<char> buffer_ = std::vector<char>(16 * 1024);
  size_t start_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
};

}  // namespace zelvo::settings
