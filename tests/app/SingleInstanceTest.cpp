// One monitor per data folder: a second start on the same folder, however its path is spelt,
// finds the first and asks it forward; one on another folder runs beside it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>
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

// A monitor that crashed leaves its socket file; the next one listens all the same, and only its
// own user may call it.
TEST(SingleInstance, ASocketLeftBehindIsReplacedByTheUsersOwn) {
  zelvo::testing::TempFolder data;
  const std::filesystem::path folder = data.Path();
  const std::string path = TSingleInstance::ServerPath(folder);
  {
    std::FILE* left = std::fopen(path.c_str(), "w");
    ASSERT_NE(left, nullptr) << path;
    std::fclose(left);
  }
  int asked = 0;
  {
    TSingleInstance first(folder);
    ASSERT_FALSE(first.OtherRuns());
    QObject::connect(&first, &TSingleInstance::RaiseAsked, [&asked] { ++asked; });
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    TSingleInstance second(folder);
    EXPECT_TRUE(second.OtherRuns());
    QElapsedTimer waited;
    waited.start();
    while (asked == 0 && waited.elapsed() < 5000) Flush();
  }
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << "the socket outlived its monitor";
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
