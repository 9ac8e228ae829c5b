#pragma once
// Simulated machines for the library's tests.

#include <cstring>
#include <string_view>
#include <vector>

#include "cpu/KelCpuLibrary.h"
#include "platform/CpuHost.h"
#include "platform/simulated/SimulatedCpus.h"

namespace zelvo::testing {

using platform::CpuidRegisters;
using platform::CpuidTable;
using platform::TSimulatedCpus;

// Puts a simulated machine in place of the real processors for a scope; the library looks its
// affinity setter up again on the way in, and lets go of it on the way out: the next scope that
// puts processors in place, simulated or real, loads it again.
class MachineScope {
 public:
  explicit MachineScope(std::vector<CpuidTable> processors, bool hasAffinitySetter = true,
                        platform::CpuLayout layout = {})
      : cpus_(new TSimulatedCpus(std::move(processors), hasAffinitySetter, std::move(layout))), slot_(cpus_) {
    kelcpu::KelCpuReload();
  }
  TSimulatedCpus& Cpus() { return *cpus_; }

 private:
  struct FinaliseAfter {
    ~FinaliseAfter() { kelcpu::KelCpuFinalise(); }
  };
  FinaliseAfter finalise_;  // destroyed last, after the processors have left
  Ref<TSimulatedCpus> cpus_;
  platform::ScopedService<platform::ICpuHost> slot_;
};

// This machine's processors, for the tests that check them on purpose: the library loads on them
// on the way in and lets go of them on the way out.
class ThisMachinesProcessors {
 public:
  ThisMachinesProcessors() { kelcpu::KelCpuReload(); }

 private:
  struct FinaliseAfter {
    ~FinaliseAfter() { kelcpu::KelCpuFinalise(); }
  };
  FinaliseAfter finalise_;  // destroyed last, after the processors have left
  platform::UseRealBackend<platform::ICpuHost> real_;
};

// Four characters from a register, in memory order.
inline uint32_t Chars(std::string_view four) {
  uint32_t v = 0;
  std::memcpy(&v, four.data(), four.size() < 4 ? four.size() : 4);
  return v;
}

// Leaf 0 of a processor: maximum standard leaf and a 12-character vendor id.
inline CpuidRegisters VendorLeaf(uint32_t maxLeaf, std::string_view id) {
  return {maxLeaf, Chars(id.substr(0, 4)), Chars(id.substr(8, 4)), Chars(id.substr(4, 4))};
}

// Leaves `first`.. holding a brand text of 16 characters a leaf (NUL padded).
inline void PutBrand(CpuidTable& t, uint32_t first, std::string_view text, int leaves) {
  std::string padded(text);
  padded.resize(static_cast<size_t>(leaves) * 16, '\0');
  for (int i = 0; i < leaves; ++i) {
    const char* p = padded.data() + i * 16;
    t[first + static_cast<uint32_t>(i)] = {Chars({p, 4}), Chars({p + 4, 4}), Chars({p + 8, 4}), Chars({p + 12, 4})};
  }
}

}  // namespace zelvo::testing
