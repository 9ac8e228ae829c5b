// The real clocks: RDTSC and the monotonic clock, which counts in nanoseconds.

#include <cerrno>
#include <ctime>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "platform/Clock.h"

namespace zelvo::platform {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;

int64_t MonotonicNanoseconds() {
  timespec ts{};
  if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return 0;
  return static_cast<int64_t>(ts.tv_sec) * kNanosecondsPerSecond + ts.tv_nsec;
}

class TLinuxClock final : public TInterfacedObject<IClock> {
 public:
  uint64_t ReadTimeStamp() override {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return 0;  // no time-stamp counter: a measurement then gives 0
#endif
  }

  int64_t PerformanceCounter() override { return MonotonicNanoseconds(); }
  int64_t PerformanceFrequency() override { return kNanosecondsPerSecond; }

  uint32_t TickCount() override {
    return static_cast<uint32_t>(static_cast<uint64_t>(MonotonicNanoseconds() / 1000000));
  }

  void Sleep(uint32_t milliseconds) override {
    timespec left{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal cuts nanosleep short; sleep the rest.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
  }
};

}  // namespace

template <>
Ref<IClock> MakeSystemService<IClock>() {
  return Make<IClock, TLinuxClock>();
}

}  // namespace zelvo::platform
