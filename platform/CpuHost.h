#pragma once
// The processors as the operating system offers them: CPUID on the current processor, the
// processor count, the calling thread's affinity and the time-slice yield.

#include <cstdint>
#include <functional>
#include <string_view>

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

// Sets the affinity mask; empty when the system has no such entry.
using AffinitySetter = std::function<void(uint64_t mask)>;

class ICpuHost : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x43707548'6f737401ULL};
  // Executes CPUID once on the processor the calling thread runs on.
  virtual CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) = 0;
  // The number of processors the operating system reports.
  virtual uint32_t ProcessorCount() = 0;
  virtual uint64_t AffinityMask() = 0;
  // The processor the calling thread runs on at this moment.
  virtual uint32_t CurrentProcessor() const = 0;
  // Looks up the affinity entry by its library and entry name.
  virtual AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) = 0;
  virtual void YieldTimeSlice() = 0;
};

inline ICpuHost& CpuHost() { return Use<ICpuHost>(); }

}  // namespace zelvo::platform
