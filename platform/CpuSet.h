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
    if (word >= words_.size()) words_.resize(word + 1, 0);
    words_[word] |= uint64_t{1} << (cpu % 64);
  }
  bool Has(uint32_t cpu) const {
    const size_t word = cpu / 64;
    return word < words_.size() && (words_[word] >> (cpu % 64) & 1) != 0;
  }
  bool Empty() const {
    return std::all_of(words_.begin(), words_.end(), [](uint64_t w) { return w == 0; });
  }
  // The lowest processor in the set; empty for an empty set.
  std::optional<uint32_t> Lowest() const {
    for (size_t i = 0; i < words_.size(); ++i)
      if (words_[i] != 0) return static_cast<uint32_t>(i * 64 + static_cast<size_t>(std::countr_zero(words_[i])));
    return std::nullopt;
  }
  // One past the highest processor number the set could hold as it is stored.
  uint32_t Capacity() const { return static_cast<uint32_t>(words_.size() * 64); }

  friend bool operator==(const CpuSet& a, const CpuSet& b) {
    const size_t n = std::max(a.words_.size(), b.words_.size());
    for (size_t i = 0; i < n; ++i)
      if (a.Word(i) != b.Word(i)) return false;
    return true;
  }

 private:
  uint64_t Word(size_t i) const { return i < words_.size() ? words_[i] : 0; }

  std::vector<uint64_t> words_;
};

}  // namespace zelvo::platform
