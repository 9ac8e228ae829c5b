#include "app/qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace zelvo {
namespace {

constexpr char kLockFileName[] = "zelvo.lock";
// The first monitor may hold the lock a moment before it listens.
constexpr int kConnectTries = 30;
constexpr int kConnectWaitMs = 100;
constexpr int kBacklog = 8;

// The socket's address, or false when the path does not fit one.
bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Connecting is the whole request; nothing is sent.
bool CallServer(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return answered;
}

}  // namespace

QString TSingleInstance::ServerName(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
  const std::string path = (error ? folder : canonical).string();
  const QByteArray hash = QCryptographicHash::hash(QByteArray(path.data(), static_cast<qsizetype>(path.size())),
                                                   QCryptographicHash::Sha256);
  return QStringLiteral("zelvo-") + QString::fromLatin1(hash.toHex().left(32));
}

std::string TSingleInstance::ServerPath(const std::filesystem::path& folder) {
  return (QDir::tempPath() + QLatin1Char('/') + ServerName(folder)).toStdString();
}

TSingleInstance::TSingleInstance(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  const std::string lockPath = (folder / kLockFileName).string();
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
  const std::string path = ServerPath(folder);
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    Listen(path);
    return;
  }
  const int error = errno;
  ::close(lockFd_);
  lockFd_ = -1;
  if (error != EWOULDBLOCK) return;
  otherRuns_ = true;
  for (int i = 0; i < kConnectTries; ++i) {
    if (CallServer(path)) return;
    ::usleep(kConnectWaitMs * 1000);
  }
  std::fprintf(stderr, "zelvo: another Zelvo runs on %s but did not answer\n", folder.string().c_str());
}

TSingleInstance::~TSingleInstance() {
  delete calls_;
  if (serverFd_ >= 0) {
    ::close(serverFd_);
    ::unlink(serverPath_.c_str());
  }
  if (lockFd_ >= 0) ::close(lockFd_);
}

void TSingleInstance::Listen(const std::string& path) {
  const auto fail = [&path](const char* what) {
    std::fprintf(stderr, "zelvo: a second start cannot reach this one: %s %s: %s\n", what, path.c_str(),
                 std::strerror(errno));
  };
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    errno = ENAMETOOLONG;
    return fail("socket");
  }
  serverFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (serverFd_ < 0) return fail("socket");
  // A socket left by a monitor that crashed: the lock says nobody listens on it any more.
  ::unlink(path.c_str());
  // Only this user may call: the socket is made 0600 rather than changed after, when another
  // could already have connected.
  const mode_t mask = ::umask(0177);
  const int bound = ::bind(serverFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::umask(mask);
  if (bound != 0 || ::listen(serverFd_, kBacklog) != 0) {
    fail(bound != 0 ? "bind" : "listen");
    if (bound == 0) ::unlink(path.c_str());
    ::close(serverFd_);
    serverFd_ = -1;
    return;
  }
  serverPath_ = path;
  calls_ = new QSocketNotifier(serverFd_, QSocketNotifier::Read);
  connect(calls_, &QSocketNotifier::activated, this, &TSingleInstance::AnswerCallers);
}

void TSingleInstance::AnswerCallers() {
  bool called = false;
  for (int fd; (fd = ::accept4(serverFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    ::close(fd);
    called = true;
  }
  if (called) emit RaiseAsked();
}

}  // namespace zelvo
