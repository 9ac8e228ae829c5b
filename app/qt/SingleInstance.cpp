/*
 * Decides at start whether this monitor owns its data folder. It takes an exclusive flock on a
 * lock file there and, if that works, listens on an abstract Unix socket named from the folder's
 * hash. If the lock is held elsewhere, it connects to that socket until one connect succeeds or
 * the tries run out. Incoming connections are drained in the event loop, and RaiseAsked is emitted
 * when one comes from the same user.
 */
#include "app/qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace zelvo {
namespace {

constexpr char kLockFileName[] = "zelvo.lock";
// The first monitor may hold the lock a moment before it listens.
constexpr int kConnectTries = 30;
// With 30 tries, this waits about three seconds in all.
constexpr int kConnectWaitMs = 100;
constexpr int kBacklog = 8;

// The socket's address in the abstract namespace: a leading zero byte and the name, no file.
socklen_t AddressOf(const std::string& name, sockaddr_un& address) {
  // Zeroing leaves sun_path[0] as the zero byte that marks the abstract namespace.
  address = {};
  address.sun_family = AF_UNIX;
  // Leaves room for the leading zero byte; a longer name is cut.
  const size_t length = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path + 1, name.data(), length);
  // The length counts the leading zero and the name, with no terminator, since abstract names are
  // length-delimited.
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Connecting is the whole request; nothing is sent.
bool CallServer(const std::string& name) {
  sockaddr_un address;
  const socklen_t size = AddressOf(name, address);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
  ::close(fd);
  return answered;
}

}  // namespace

QString TSingleInstance::ServerName(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
  // A folder that cannot be resolved is named from its path as given.
  const std::string path = (error ? folder : canonical).string();
  const QByteArray hash = QCryptographicHash::hash(QByteArray(path.data(), static_cast<qsizetype>(path.size())),
                                                   QCryptographicHash::Sha256);
  // The first 32 hex digits, which are 16 bytes of the digest.
  return QStringLiteral("zelvo-") + QString::fromLatin1(hash.toHex().left(32));
}

TSingleInstance::TSingleInstance(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  const std::string lockPath = (folder / kLockFileName).string();
  // O_NOFOLLOW refuses a symlink as the lock file.
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (lockFd_ < 0) return;
  struct stat st {};
  if (::fstat(lockFd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fprintf(stderr, "zelvo: %s is not a regular file; a second Zelvo may start on this folder\n",
                 lockPath.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
    return;
  }
  const std::string name = ServerName(folder).toStdString();
  // The lock lasts while lockFd_ stays open and ends with the process.
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    Listen(name);
    return;
  }
  // Saved before close, which may change errno.
  const int error = errno;
  ::close(lockFd_);
  lockFd_ = -1;
  // Any other failure lets this monitor run unguarded.
  if (error != EWOULDBLOCK) return;
  otherRuns_ = true;
  for (int i = 0; i < kConnectTries; ++i) {
    if (CallServer(name)) return;
    ::usleep(kConnectWaitMs * 1000);
  }
  std::fprintf(stderr, "zelvo: another Zelvo runs on %s but did not answer\n", folder.string().c_str());
}

TSingleInstance::~TSingleInstance() {
  delete calls_;
  // The notifier goes before the socket it watches is closed.
  if (serverFd_ >= 0) ::close(serverFd_);
  if (lockFd_ >= 0) ::close(lockFd_);
}

void TSingleInstance::Listen(const std::string& name) {
  sockaddr_un address;
  const socklen_t size = AddressOf(name, address);
  serverFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (serverFd_ >= 0 && ::bind(serverFd_, reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
      ::listen(serverFd_, kBacklog) == 0) {
    calls_ = new QSocketNotifier(serverFd_, QSocketNotifier::Read);
    connect(calls_, &QSocketNotifier::activated, this, &TSingleInstance::AnswerCallers);
    return;
  }
  std::fprintf(stderr, "zelvo: a second start cannot reach this one: socket %s: %s\n", name.c_str(),
               std::strerror(errno));
  if (serverFd_ >= 0) ::close(serverFd_);
  serverFd_ = -1;
}

void TSingleInstance::AnswerCallers() {
  bool called = false;
  // The socket is non-blocking, so this takes every waiting caller and stops when none is left.
  for (int fd; (fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    // Any local user can reach an abstract socket: only this user's calls are obeyed.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid()) called = true;
    ::close(fd);
  }
  if (called) emit RaiseAsked();
}

}  // namespace zelvo
