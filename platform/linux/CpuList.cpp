#include "platform/linux/CpuList.h"

#include <charconv>

namespace zelvo::platform {
namespace {

// Hands each range first..last of the list to `range`; false when the list is malformed.
template <class Range>
bool ForEachRange(std::string_view list, Range range) {
  while (!list.empty() && list.front() != '\n') {
    const char* end = list.data() + list.size();
    uint32_t first = 0, last = 0;
    auto [p, ec] = std::from_chars(list.data(), end, first);
    if (ec != std::errc()) return false;
    last = first;
    if (p < end && *p == '-') {
      auto [q, ec2] = std::from_chars(p + 1, end, last);
      if (ec2 != std::errc() || last < first) return false;
      p = q;
    }
    if (p < end && *p != ',' && *p != '\n') return false;
    if (last > kMaxCpuNumber) return false;
    range(first, last);
    list.remove_prefix(static_cast<size_t>(p - list.data()));
    if (!list.empty() && list.front() == ',') list.remove_prefix(1);
  }
  return true;
}

}  // namespace

uint32_t CountCpuList(std::string_view list) {
  uint32_t count = 0;
  if (!ForEachRange(list, [&](uint32_t first, uint32_t last) { count += last - first + 1; })) return 0;
  return count;
}

std::optional<std::vector<uint32_t>> ParseCpuList(std::string_view list) {
  std::vector<uint32_t> cpus;
  const bool ok = ForEachRange(list, [&](uint32_t first, uint32_t last) {
    // Overlapping or repeated ranges would otherwise let a short list grow without bound.
    if (cpus.size() > kMaxCpuNumber) return;
    for (uint32_t cpu = first; cpu <= last; ++cpu) cpus.push_back(cpu);
  });
  if (!ok || cpus.empty() || cpus.size() > kMaxCpuNumber + 1) return std::nullopt;
  return cpus;
}

}  // namespace zelvo::platform
