// One monitor per data folder: a second start on the same folder, however its path is spelt,
// finds the first and asks it forward; one on another folder runs beside it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "QtTestApp.h"
#include "app/qt/SingleInstance.h"
#include "settings/TempFolder.h"

namespace zelvo::test {
namespace {

TEST(SingleInstance, ASecondStartOnTheSameFolderAsksTheFirstForward) {
  zelvo::testing::TempFolder data;
  zelvo::testing::TempFolder other;
  const std::filesystem::path folder = data.Path();
  std::filesystem::create_directory(folder / "sub");
  std::filesystem::create_directory_symlink(folder, folder / "sub" / "link");
  const struct {
    const char* name;
    std::filesystem::path second;
    bool sameFolder;
  } cases[] = {
      {"the same path", folder, true},
      {"a trailing slash", folder.string() + "/", true},
      {"a detour through ..", folder / "sub" / "..", true},
      {"a symbolic link", folder / "sub" / "link", true},
      {"another folder", other.Path(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSingleInstance first(folder);
    ASSERT_FALSE(first.OtherRuns());
    int asked = 0;
    QObject::connect(&first, &TSingleInstance::RaiseAsked, [&asked] { ++asked; });
    {
      TSingleInstance second(c.second);
      EXPECT_EQ(second.OtherRuns(), c.sameFolder);
      QElapsedTimer waited;
      waited.start();
      while (c.sameFolder && asked == 0 && waited.elapsed() < 5000) Flush();
      EXPECT_EQ(asked, c.sameFolder ? 1 : 0);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "zelvo.lock"));
  }
  // The lock goes with its holder: a start after the first has ended runs.
  TSingleInstance later(folder);
  EXPECT_FALSE(later.OtherRuns());
}

// The socket is an abstract one: nothing on disk for a killed monitor to leave behind, and it is
// gone with its monitor.
TEST(SingleInstance, TheSocketLeavesNoFileAndGoesWithItsMonitor) {
  zelvo::testing::TempFolder data;
  const std::string name = TSingleInstance::ServerName(data.Path()).toStdString();
  // /proc/net/unix lists an abstract socket's name behind an @.
  const auto listed = [&name] {
    std::ifstream sockets("/proc/net/unix");
    EXPECT_TRUE(sockets.is_open()) << "/proc/net/unix";
    for (std::string line; std::getline(sockets, line);)
      if (line.ends_with(" @" + name)) return true;
    return false;
  };
  {
    TSingleInstance first(data.Path());
    ASSERT_FALSE(first.OtherRuns());
    EXPECT_TRUE(listed());
    EXPECT_FALSE(std::filesystem::exists(QDir::tempPath().toStdString() + "/" + name));
  }
  EXPECT_FALSE(listed());
}

// Any local user can reach an abstract socket; only the monitor's own user may call it forward.
TEST(SingleInstance, AnotherUsersCallIsIgnored) {
  if (::geteuid() != 0) GTEST_SKIP() << "calling as another user needs root to change user";
  zelvo::testing::TempFolder data;
  TSingleInstance first(data.Path());
  ASSERT_FALSE(first.OtherRuns());
  int asked = 0;
  QObject::connect(&first, &TSingleInstance::RaiseAsked, [&asked] { ++asked; });
  const std::string name = TSingleInstance::ServerName(data.Path()).toStdString();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only system calls between fork and _exit: the test process has threads.
    int status = 1;
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0) status = 0;
    }
    ::_exit(status);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other user could not connect";
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) Flush();
  EXPECT_EQ(asked, 0);
  TSingleInstance second(data.Path());  // this user's call is obeyed
  EXPECT_TRUE(second.OtherRuns());
  waited.restart();
  while (asked == 0 && waited.elapsed() < 5000) Flush();
  EXPECT_EQ(asked, 1);
}

TEST(SingleInstance, AFolderWithoutRoomForTheLockRunsUnguarded) {
  zelvo::testing::TempFolder data;
  const std::filesystem::path gone = std::filesystem::path(data.Path()) / "gone";
  TSingleInstance first(gone);
  TSingleInstance second(gone);
  EXPECT_FALSE(first.OtherRuns());
  EXPECT_FALSE(second.OtherRuns());
}

}  // namespace
}  // namespace zelvo::test
