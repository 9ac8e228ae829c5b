#pragma once
// The worker that measures the clock speed: time-stamp ticks across about 200 ms of the
// high-resolution counter, at the highest priority the process may have.

#include <cstdint>

#include "platform/Thread.h"

namespace kelcpu {

class TCpuSpeedThread final : public zelvo::platform::TThread {
 public:
  // Starts measuring at once.
  TCpuSpeedThread();
  ~TCpuSpeedThread() override;

  // One measurement in MHz; 0 when the counter has no frequency or did not advance.
  static double MeasureFrequency();
  static uint64_t ReadTimeStamp();
  // The result truncated to whole MHz; 0 until the worker has stored one, and for a result that
  // is not a count of MHz at all (negative, not a number, beyond 32 bits). Read after WaitFor.
  uint32_t FrequencyMhz() const;

 protected:
  void Execute() override;

 private:
  double frequency_ = 0;
};

}  // namespace kelcpu
