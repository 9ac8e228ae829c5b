/*
 * Implements the simulated clock: every counter is built on ElapsedNanoseconds, which in stepped
 * time is an atomic total that only Sleep advances and in real time is the steady-clock time since
 * construction.
 */
#include "platform/simulated/SimulatedClock.h"

#include <thread>

namespace zelvo::platform {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1000000000;

}  // namespace

TSimulatedClock::TSimulatedClock(uint32_t timeStampMhz, SimulatedTime time)
    : mhz_(timeStampMhz), time_(time), start_(std::chrono::steady_clock::now()), frequency_(kNanosecondsPerSecond) {}

int64_t TSimulatedClock::ElapsedNanoseconds() const {
  if (time_ == SimulatedTime::Stepped) return stepped_.load();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
}

// mhz ticks a microsecond, split so that the product cannot overflow.
uint64_t TSimulatedClock::ReadTimeStamp() {
  const auto ns = static_cast<uint64_t>(ElapsedNanoseconds());
  // For 1,500 ns at 3000 MHz: 1 × 3000 + 500 × 3000 / 1000 = 4500 ticks.
  return ns / 1000 * mhz_ + ns % 1000 * mhz_ / 1000;
}

int64_t TSimulatedClock::PerformanceCounter() { return stalled_.load() ? stalledAt_.load() : ElapsedNanoseconds(); }

void TSimulatedClock::StallPerformanceCounter(bool stalled) {
  // The frozen value is stored before the flag, so a reader that sees the stall also finds its
  // value already in place.
  stalledAt_.store(ElapsedNanoseconds());
  stalled_.store(stalled);
}

uint32_t TSimulatedClock::TickCount() {
  return tickBase_.load() + static_cast<uint32_t>(static_cast<uint64_t>(ElapsedNanoseconds() / 1000000));
}

void TSimulatedClock::Sleep(uint32_t milliseconds) {
  if (time_ == SimulatedTime::Stepped)
    stepped_.fetch_add(int64_t{milliseconds} * 1000000);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace zelvo::platform
