#pragma once
// A timer that fires only while enabled and with an interval above 0. Setting the interval it
// already has leaves the countdown alone; a new interval restarts it.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "app/toolkit/ITimer.h"

namespace zelvo {

class TTimer : public QObject, public ITimer {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  std::uint32_t Interval() const override { return interval_; }
  void SetInterval(std::uint32_t milliseconds) override;
  // Runs at every Timer signal.
  void OnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }
  // Whether a tick is on its way.
  bool Running() const { return timer_.isActive(); }

 signals:
  void Timer();

 private:
  void Restart();

  QTimer timer_;
  std::function<void()> handler_;
  bool enabled_ = false;
  std::uint32_t interval_ = 1000;
};

}  // namespace zelvo
