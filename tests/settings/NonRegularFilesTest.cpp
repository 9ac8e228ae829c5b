// Files that are not regular files, where the settings expect one: each is refused at once with
// a text that names it, and nothing in its place is replaced.

// Linux only: FIFOs, sockets and links to devices are made with POSIX calls.
#if defined(__linux__)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/settings/SettingsFiles.h"
#include "settings/TempFolder.h"
#include "support/NonRegularFiles.h"

namespace zelvo::settings {
namespace {

// A socket bound at `path`, closed with the object.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

TEST(NonRegularFiles, ReadingIsRefusedAtOnce) {
  for (const char* name : {"settings.ini", "position.ini"}) {
    for (const testing::NonRegularFile& c : testing::kNonRegularFiles) {
      SCOPED_TRACE(std::string(name) + " as " + c.what);
      testing::TempFolder folder;
      const std::string path = folder.File(name);
      ASSERT_TRUE(c.make(path));
      try {
        ReadPositionAndSettingsFiles(
            folder.Path(), [](int, int32_t) {}, [](int, const SettingValue&) {});
        ADD_FAILURE() << "not refused";
      } catch (const SettingsFileError& e) {
        EXPECT_EQ(e.Message(), "'" + path + "' is not a regular file");
        EXPECT_EQ(e.ErrorKind(), SettingsFileError::Kind::NotRegularFile);
      }
    }
  }
}

TEST(NonRegularFiles, ASocketIsRefused) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  BoundSocket socket(path);
  ASSERT_TRUE(socket.Bound());
  try {
    ReadSettingsFile(path, [](int, const SettingValue&) {});
    ADD_FAILURE() << "not refused";
  } catch (const SettingsFileError& e) {
    EXPECT_EQ(e.Message(), "'" + path + "' is not a regular file");
  }
}

TEST(NonRegularFiles, WritingLeavesThemAsTheyWere) {
  for (const testing::NonRegularFile& c : testing::kNonRegularFiles) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    const std::string path = folder.File("position.ini");
    ASSERT_TRUE(c.make(path));
    const auto before = std::filesystem::symlink_status(path).type();
    try {
      WritePositionFile(path, {1, 2});
      ADD_FAILURE() << "not refused";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.Message(), "'" + path + "' is not a regular file");
    }
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
  }
}

}  // namespace
}  // namespace zelvo::settings

#endif
