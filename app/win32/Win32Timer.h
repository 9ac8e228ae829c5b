#pragma once
// The refresh timer: SetTimer on a hidden window of its own.

#include "app/toolkit/ITimer.h"
#include "app/win32/Win32MessageWindow.h"

namespace zelvo::win32 {

class TWin32Timer final : public ITimer {
 public:
  explicit TWin32Timer(std::uint32_t interval);
  ~TWin32Timer() override;

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::uint32_t Interval() const override { return interval_; }
  void SetInterval(std::uint32_t milliseconds) override;
  void OnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  // Starts the countdown anew, or stops it while disabled or at 0 ms.
  void Restart();

  std::uint32_t interval_;
  bool enabled_ = false;
  std::function<void()> handler_;
  TWin32MessageWindow window_;
};

}  // namespace zelvo::win32
