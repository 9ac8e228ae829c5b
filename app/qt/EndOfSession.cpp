/*
 * Turns SIGTERM, SIGINT, SIGHUP and the session manager's commit-data request into calls of the
 * leave callback on the event loop. The signal handler only writes a byte into one end of a socket
 * pair. A socket notifier on the other end wakes the event loop, drains the bytes and calls Leave.
 */
#include "app/qt/EndOfSession.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <stdexcept>

namespace zelvo {
namespace {

constexpr auto kSignals = std::to_array<int>({SIGTERM, SIGINT, SIGHUP});
static_assert(kSignals.size() == 3, "kSignals has a row too many or too few");

// A signal handler may only write to a descriptor; the event loop reads the other end.
int gWakeFds[2] = {-1, -1};

// Writing one byte is all the handler does. The socket is non-blocking, so a full buffer drops the
// byte instead of hanging the handler.
extern "C" void OnEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gWakeFds[0], &byte, 1);
}

}  // namespace

TEndOfSession::TEndOfSession(std::function<void()> leave, QObject* parent) : QObject(parent), leave_(std::move(leave)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gWakeFds) != 0)
    throw std::runtime_error("Cannot watch for the end of the session");
  notifier_ = new QSocketNotifier(gWakeFds[1], QSocketNotifier::Read, this);
  // Bytes that arrive together are drained at once, so several signals in a row give a single
  // Leave call.
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    std::array<char, 16> drained{};
    while (::read(gWakeFds[1], drained.data(), drained.size()) > 0) {
    }
    Leave();
  });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);

  // Logging out: the session manager asks for the program's data, then ends it.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { Leave(); });
}

// The default handlers come back before the descriptors close, so a late signal never writes to a
// closed descriptor.
TEndOfSession::~TEndOfSession() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
  delete notifier_;
  for (int& fd : gWakeFds) {
    ::close(fd);
    fd = -1;
  }
}

void TEndOfSession::Leave() {
  if (leave_) leave_();
}

}  // namespace zelvo
