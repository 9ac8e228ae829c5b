// The real clocks on Windows: RDTSC, the performance counter and the tick count.

#include <x86intrin.h>

#include "platform/Clock.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

class TWindowsClock final : public TInterfacedObject<IClock> {
 public:
  uint64_t ReadTimeStamp() override { return __rdtsc(); }

  // Answers 0 when the counter call fails.
  int64_t PerformanceCounter() override {
    LARGE_INTEGER count{};
    return ::QueryPerformanceCounter(&count) ? count.QuadPart : 0;
  }
  // A frequency of 0 means the counter is unavailable, and elapsed times cannot be derived from
  // it.
  int64_t PerformanceFrequency() override {
    LARGE_INTEGER frequency{};
    return ::QueryPerformanceFrequency(&frequency) ? frequency.QuadPart : 0;
  }

  // GetTickCount wraps to zero after about 49.7 days, so differences between readings only hold in
  // unsigned 32-bit arithmetic.
  uint32_t TickCount() override { return ::GetTickCount(); }
  void Sleep(uint32_t milliseconds) override { ::Sleep(milliseconds); }
};

}  // namespace

// The clock service on Windows is a new TWindowsClock for each call.
template <>
Ref<IClock> MakeSystemService<IClock>() {
  return Make<IClock, TWindowsClock>();
}

}  // namespace zelvo::platform
