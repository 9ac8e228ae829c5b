// One monitor per data folder: a second start on the same folder, however its path is spelt,
// finds the first and asks it forward; one on another folder runs beside it.

#include <gtest/gtest.h>

#include <QElapsedTimer>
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
