#pragma once
// The processors as the operating system offers them: CPUID on the current processor, the
// online processors, the calling thread's affinity and the time-slice yield.

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/CpuSet.h"
#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

struct CpuidRegisters {
  uint32_t Eax = 0;
  uint32_t Ebx = 0;
  uint32_t Ecx = 0;
  uint32_t Edx = 0;
  friend bool operator==(const CpuidRegisters&, const CpuidRegisters&) = default;
};

// Sets the calling thread's affinity; empty when the system has no such entry. A set the system
// refuses leaves the affinity as it was.
using AffinitySetter = std::function<void(const CpuSet& set)>;

class ICpuHost : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x43707548'6f737401ULL};
  // Executes CPUID once on the processor the calling thread runs on.
  virtual CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) = 0;
  // The number of processors the operating system reports online.
  virtual uint32_t ProcessorCount() = 0;
  // The number of the online processor at `index`, counted from 0: the numbers have holes where
  // processors are offline. An index beyond the online ones gives the index itself.
  virtual uint32_t ProcessorNumber(uint32_t index) = 0;
  // The calling thread's affinity, whole; empty when it cannot be read.
  virtual CpuSet Affinity() = 0;
  // The index, among the online processors, of the one the calling thread runs on at this moment.
  virtual uint32_t CurrentProcessor() const = 0;
  // Looks up the affinity entry by its library and entry name.
  virtual AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) = 0;
  virtual void YieldTimeSlice() = 0;
};

inline ICpuHost& CpuHost() { return Use<ICpuHost>(); }

}  // namespace zelvo::platform
