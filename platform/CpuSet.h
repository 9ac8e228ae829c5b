#pragma once
// A set of processor numbers of any size, as the kernel's affinity calls take it: a machine may
// have hundreds of processors, and a thread may have been started on any of them.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace zelvo::platform {

class CpuSet {
 public:
  CpuSet() = default;
  static CpuSet Of(uint32_t cpu) {
    CpuSet s;
    s.Add(cpu);
    return s;
  }
  // The processors first..last, both included.
  static CpuSet Range(uint32_t first, uint32_t last) {
    CpuSet s;
    for (uint32_t cpu = first; cpu <= last && cpu >= first; ++cpu) s.Add(cpu);
    return s;
  }

  void Add(uint32_t cpu) {
    const size_t word = cpu / 64;
    if (word > rest_.size()) rest_.resize(word, 0);
    (word == 0 ? first_ : rest_[word - 1]) |= uint64_t{1} << (cpu % 64);
  }
  bool Has(uint32_t cpu) const { return (Word(cpu / 64) >> (cpu % 64) & 1) != 0; }
  bool Empty() const {
    return first_ == 0 && std::all_of(rest_.begin(), rest_.end(), [](uint64_t w) { return w == 0; });
  }
  // The lowest processor in the set; empty for an empty set.
  std::optional<uint32_t> Lowest() const {
    for (size_t i = 0; i < Words(); ++i)
      if (const uint64_t w = Word(i); w != 0)
        return static_cast<uint32_t>(i * 64 + static_cast<size_t>(std::countr_zero(w)));
    return std::nullopt;
  }
  // One past the highest processor number the set could hold as it is stored.
  uint32_t Capacity() const { return static_cast<uint32_t>(Words() * 64); }

  friend bool operator==(const CpuSet& a, const CpuSet& b) {
    const size_t n = std::max(a.Words(), b.Words());
    for (size_t i = 0; i < n; ++i)
      if (a.Word(i) != b.Word(i)) return false;
    return true;
  }

 private:
  size_t Words() const { return 1 + rest_.size(); }
  uint64_t Word(size_t i) const { return i == 0 ? first_ : i - 1 < rest_.size() ? rest_[i - 1] : 0; }

  // Processors 0-63 are held in the object itself: the library pins thousands of times, and a set
  // of one such processor then costs no allocation. Higher numbers go to the heap.
  uint64_t first_ = 0;
  std::vector<uint64_t> rest_;
};

}  // namespace zelvo::platform
