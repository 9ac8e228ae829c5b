#include "platform/linux/CpuList.h"

#include <charconv>

namespace zelvo::platform {

uint32_t CountCpuList(std::string_view list) {
  uint32_t count = 0;
  while (!list.empty() && list.front() != '\n') {
    const char* end = list.data() + list.size();
    uint32_t first = 0, last = 0;
    auto [p, ec] = std::from_chars(list.data(), end, first);
    if (ec != std::errc()) return 0;
    last = first;
    if (p < end && *p == '-') {
      auto [q, ec2] = std::from_chars(p + 1, end, last);
      if (ec2 != std::errc() || last < first) return 0;
      p = q;
    }
    if (p < end && *p != ',' && *p != '\n') return 0;
    count += last - first + 1;
    list.remove_prefix(static_cast<size_t>(p - list.data()));
    if (!list.empty() && list.front() == ',') list.remove_prefix(1);
  }
  return count;
}

}  // namespace zelvo::platform
