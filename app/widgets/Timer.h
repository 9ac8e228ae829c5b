#pragma once
// A timer that fires only while enabled and with an interval above 0. Setting the interval it
// already has leaves the countdown alone; a new interval restarts it.

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace zelvo {

class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t milliseconds);
  // Whether a tick is on its way.
  bool Running() const { return timer_.isActive(); }

 signals:
  void Timer();

 private:
  void Restart();

  QTimer timer_;
  bool enabled_ = false;
  std::uint32_t interval_ = 1000;
};

}  // namespace zelvo
