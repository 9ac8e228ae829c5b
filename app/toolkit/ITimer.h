#pragma once
// A timer that fires only while enabled and with an interval above 0. Setting the interval it
// already has leaves the countdown alone; a new interval restarts it.

#include <cstdint>
#include <functional>

namespace zelvo {

class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual void SetInterval(std::uint32_t milliseconds) = 0;
  // Replaces the handler that runs at every tick.
  virtual void OnTimer(std::function<void()> handler) = 0;
};

}  // namespace zelvo
