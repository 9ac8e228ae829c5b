/*
 * Next copies bytes from a fixed buffer up to the next line feed, dropping carriage returns, and
 * calls Fill for more each time the buffer is used up.
 */
#include "app/settings/LineReader.h"

#include <algorithm>

namespace zelvo::settings {

bool LineReader::Fill() {
  if (atEnd_) return false;
  // One byte past the budget tells a file of exactly the budget from a larger one.
  if (read_ > budget_) throw BudgetSpent{};
  // Each read asks for at most what keeps the total at budget + 1. For example, with a budget of
  // 100 and 90 bytes read, at most 11 bytes are asked for.
  const size_t room = std::min(buffer_.size(), budget_ + 1 - read_);
  start_ = 0;
  end_ = file_.Read(std::span<char>(buffer_.data(), room));
  read_ += end_;
  atEnd_ = end_ == 0;
  if (read_ > budget_) throw BudgetSpent{};
  return !atEnd_;
}

std::string LineReader::Next() {
  std::string line;
  for (;;) {
    if (start_ == end_ && !Fill()) return line;
    const char* begin = buffer_.data() + start_;
    const char* stop = buffer_.data() + end_;
    const char* feed = std::find(begin, stop, '\n');
    std::copy_if(begin, feed, std::back_inserter(line), [](char c) { return c != '\r'; });
    start_ = static_cast<size_t>(feed - buffer_.data());
    if (feed != stop) {
      ++start_;
      return line;
    }
  }
}

}  // namespace zelvo::settings
