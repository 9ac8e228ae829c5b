/*
 * Measures clock speed on a worker. The constructor starts it, Execute stores one MeasureFrequency
 * result, and the destructor waits for it. FrequencyMhz is meaningful only after that wait.
 */
#include "cpu/CpuSpeedThread.h"

#include <cmath>

#include "platform/Clock.h"

namespace kelcpu {
namespace {

constexpr uint32_t kIntervalMs = 200;
constexpr uint32_t kLeastIntervalMs = 5;

}  // namespace

TCpuSpeedThread::TCpuSpeedThread() { Start(); }

TCpuSpeedThread::~TCpuSpeedThread() { WaitFor(); }

void TCpuSpeedThread::Execute() { frequency_ = MeasureFrequency(); }

uint64_t TCpuSpeedThread::ReadTimeStamp() { return zelvo::platform::Clock().ReadTimeStamp(); }

double TCpuSpeedThread::MeasureFrequency() {
  zelvo::platform::IClock& clock = zelvo::platform::Clock();
  const uint64_t t0 = ReadTimeStamp();
  const int64_t c0 = clock.PerformanceCounter();
  const uint32_t k0 = clock.TickCount();
  // After the sleep, spins until at least 5 ticks have passed, so a sleep that returns early still
  // spans some interval.
  clock.Sleep(kIntervalMs);
  while (clock.TickCount() - k0 < kLeastIntervalMs) {  // unsigned: survives the tick count's wrap
  }
  const uint64_t t1 = ReadTimeStamp();
  const int64_t c1 = clock.PerformanceCounter();
  const int64_t frequency = clock.PerformanceFrequency();

  // Without a counter frequency, or with a counter that stood still, there is no interval to
  // divide by.
  if (frequency <= 0 || c1 <= c0) return 0;
  // The counter difference is taken unsigned, then turned to seconds by the counter frequency.
  const double counts = static_cast<double>(static_cast<uint64_t>(c1) - static_cast<uint64_t>(c0));
  const double seconds = counts / static_cast<double>(frequency);
  const auto ticks = static_cast<int64_t>(t1 - t0);
  // 480,000,000 time-stamp ticks over 0.2 s give 2.4e9 per second, which is 2400 MHz.
  return static_cast<double>(ticks) / seconds / 1000000.0;
}

uint32_t TCpuSpeedThread::FrequencyMhz() const {
  const double truncated = std::trunc(frequency_);
  // The test is negated so that a NaN, which fails every comparison, also reads 0.
  if (!(truncated >= 0.0 && truncated <= 4294967295.0)) return 0;
  return static_cast<uint32_t>(truncated);
}

}  // namespace kelcpu
