/*
 * Runs one Windows timer, always with the same id, on the timer's own message window, and each
 * WM_TIMER calls the stored handler. A change of enabled state or interval kills that timer and
 * sets it again, so at most one countdown runs.
 */
#include "app/win32/Win32Timer.h"

namespace zelvo::win32 {
namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

TWin32Timer::TWin32Timer(std::uint32_t interval)
    : interval_(interval), window_([this](UINT message, WPARAM, LPARAM) {
        if (message == WM_TIMER && handler_) handler_();
      }) {}

TWin32Timer::~TWin32Timer() { ::KillTimer(window_.Handle(), kTimerId); }

void TWin32Timer::SetEnabled(bool enabled) {
  // Returning on an unchanged value keeps a running countdown from being restarted.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TWin32Timer::SetInterval(std::uint32_t milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void TWin32Timer::Restart() {
  ::KillTimer(window_.Handle(), kTimerId);
  if (enabled_ && interval_ > 0) ::SetTimer(window_.Handle(), kTimerId, interval_, nullptr);
}

}  // namespace zelvo::win32
