#include "app/qt/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace zelvo {
namespace {

constexpr char kLockFileName[] = "zelvo.lock";
// The first monitor may hold the lock a moment before it listens.
constexpr int kConnectTries = 30;
constexpr int kConnectWaitMs = 100;

}  // namespace

QString TSingleInstance::ServerName(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
  const std::string path = (error ? folder : canonical).string();
  const QByteArray hash = QCryptographicHash::hash(QByteArray(path.data(), static_cast<qsizetype>(path.size())),
                                                   QCryptographicHash::Sha256);
  return QStringLiteral("zelvo-") + QString::fromLatin1(hash.toHex().left(32));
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
  const QString name = ServerName(folder);
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
    Listen(name);
    return;
  }
  const int error = errno;
  ::close(lockFd_);
  lockFd_ = -1;
  if (error != EWOULDBLOCK) return;
  otherRuns_ = true;
  // Connecting is the request; nothing is sent.
  for (int i = 0; i < kConnectTries; ++i) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(kConnectWaitMs)) {
      socket.disconnectFromServer();
      return;
    }
    ::usleep(kConnectWaitMs * 1000);
  }
  std::fprintf(stderr, "zelvo: another Zelvo runs on %s but did not answer\n", folder.string().c_str());
}

TSingleInstance::~TSingleInstance() {
  delete server_;
  if (lockFd_ >= 0) ::close(lockFd_);
}

void TSingleInstance::Listen(const QString& name) {
  // A socket left by a monitor that crashed: the lock says nobody listens on it any more.
  QLocalServer::removeServer(name);
  server_ = new QLocalServer;
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    std::fprintf(stderr, "zelvo: a second start cannot reach this one: %s\n",
                 server_->errorString().toLocal8Bit().constData());
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      s->disconnectFromServer();
    }
    emit RaiseAsked();
  });
}

}  // namespace zelvo
