#pragma once
// The ways a desktop ends a program besides its own Exit: SIGTERM (logout, `kill`, service
// managers), SIGINT (Ctrl+C in a terminal), SIGHUP (the terminal went away) and the session
// manager's end of session. Each is turned into one call of `leave` on the event loop, so the
// program leaves the way Exit does (saving the window's place).

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zelvo {

class TEndOfSession final : public QObject {
 public:
  // One object per program: it owns the process's handlers of the three signals while it lives.
  explicit TEndOfSession(std::function<void()> leave, QObject* parent = nullptr);
  ~TEndOfSession() override;

  TEndOfSession(const TEndOfSession&) = delete;
  TEndOfSession& operator=(const TEndOfSession&) = delete;

 private:
  void Leave();

  std::function<void()> leave_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zelvo
