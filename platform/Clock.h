#pragma once
// The machine's clocks: the processor's time-stamp counter, a high-resolution counter with its
// frequency, the millisecond tick count, and sleeping.

#include <cstdint>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

class IClock : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x436c6f636b000001ULL};
  // The time-stamp counter of the processor the calling thread runs on (RDTSC).
  virtual uint64_t ReadTimeStamp() = 0;
  // A high-resolution counter and its counts per second; a frequency of 0 means there is none.
  virtual int64_t PerformanceCounter() = 0;
  virtual int64_t PerformanceFrequency() = 0;
  // Milliseconds since some fixed moment; wraps after about 49.7 days.
  virtual uint32_t TickCount() = 0;
  virtual void Sleep(uint32_t milliseconds) = 0;
};

inline IClock& Clock() { return Use<IClock>(); }

}  // namespace zelvo::platform
