#include "app/qt/widgets/Timer.h"

#include <algorithm>
#include <climits>

namespace zelvo {

TTimer::TTimer(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, &TTimer::Timer);
  connect(this, &TTimer::Timer, this, [this] {
    if (handler_) handler_();
  });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetInterval(std::uint32_t milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void TTimer::Restart() {
  timer_.stop();
  if (!enabled_ || interval_ == 0) return;
  // Qt counts in int; about 24 days is as long as it waits.
  timer_.start(static_cast<int>(std::min<std::uint32_t>(interval_, INT_MAX)));
}

}  // namespace zelvo
