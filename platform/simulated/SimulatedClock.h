#pragma once
// A clock for dump replays and tests: the time-stamp counter runs at a chosen MHz and the
// high-resolution counter counts nanoseconds. In stepped time, the default, the counters move only
// when someone sleeps, so that a measurement of N MHz gives exactly N on every run; in real time
// they follow the wall clock, and two counters read one after the other stand for two moments.
// Tests can also take the counter's frequency away or stop the counter.

#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/Clock.h"

namespace zelvo::platform {

enum class SimulatedTime : uint8_t {
  Real,     // the counters advance with the wall clock
  Stepped,  // the counters advance only by Sleep
};

class TSimulatedClock final : public TInterfacedObject<IClock> {
 public:
  explicit TSimulatedClock(uint32_t timeStampMhz, SimulatedTime time = SimulatedTime::Stepped);

  uint64_t ReadTimeStamp() override;
  int64_t PerformanceCounter() override;
  int64_t PerformanceFrequency() override { return frequency_.load(); }
  uint32_t TickCount() override;
  void Sleep(uint32_t milliseconds) override;

  // 0 stands for a system without a high-resolution counter.
  void SetPerformanceFrequency(int64_t countsPerSecond) { frequency_.store(countsPerSecond); }
  // A stalled counter keeps answering the value it had when it stalled.
  void StallPerformanceCounter(bool stalled);
  // Where the tick count starts, to put its wrap-around within reach.
  void SetTickBase(uint32_t base) { tickBase_.store(base); }

 private:
  int64_t ElapsedNanoseconds() const;

  const uint32_t mhz_;
  const SimulatedTime time_;
  const std::chrono::steady_clock::time_point start_;
  std::atomic<int64_t> stepped_{0};
  std::atomic<int64_t> frequency_;
  std::atomic<bool> stalled_{false};
  std::atomic<int64_t> stalledAt_{0};
  std::atomic<uint32_t> tickBase_{0};
};

}  // namespace zelvo::platform
