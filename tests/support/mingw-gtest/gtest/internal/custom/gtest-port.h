#pragma once
// GoogleTest's own hook for ports, for MinGW's win32-threads runtime. GoogleTest keeps its
// Win32 locks there, but builds one class, Notification, on std::mutex and
// std::condition_variable, which that runtime lacks. This one waits on an atomic flag instead; only
// GoogleTest's thread helper uses it, and our tests start no such thread.

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  void Notify() { notified_.store(true, std::memory_order_release); }
  void WaitForNotification() {
    while (!notified_.load(std::memory_order_acquire)) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
