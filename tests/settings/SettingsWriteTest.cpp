// Writing the two files: the exact text, replacing an old file, and failures that must leave the
// old file as it was while reporting the user's texts.

#if defined(__linux__)
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/SettingsFiles.h"
#include "platform/simulated/SimulatedFileSystem.h"
#include "settings/TempFolder.h"

namespace zelvo::settings {
namespace {

using platform::IoFailure;

const std::string kDesignFile =
    "100\r\n0\r\n1\r\n1\r\n-2147483640\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n16777215\r\n1\r\n";

struct PathCase {
  std::string directory;
  std::string expected;
};

TEST(SettingsPaths, OneSeparatorBetweenFolderAndName) {
  const PathCase cases[] = {
      {"/home/user/zelvo", "/home/user/zelvo/settings.ini"},
      {"/home/user/zelvo/", "/home/user/zelvo/settings.ini"},
      {"/", "/settings.ini"},
  };
  for (const PathCase& c : cases) EXPECT_EQ(DataFilePath(c.directory, kSettingsFileName), c.expected) << c.directory;
}

TEST(SettingsWrite, WritesEveryLineWithCarriageReturnAndLineFeed) {
  EXPECT_EQ(FormatSettingsFile(kDesignTimeSettings), kDesignFile);
  MonitorSettings changed = kDesignTimeSettings;
  changed.RefreshInterval = 2500;
  changed.StayOnTop = true;
  changed.ShowBevels = false;
  changed.TextColor = Rgb(1, 2, 3);
  changed.TrayClickAction = TrayAction::ToggleWindow;
  EXPECT_EQ(FormatSettingsFile(changed),
            "2500\r\n1\r\n0\r\n1\r\n197121\r\n-2147483633\r\n-2147483640\r\n16777215\r\n0\r\n16777215\r\n2\r\n");
  EXPECT_EQ(FormatPositionFile({-8, 1200}), "-8\r\n1200\r\n");
}

TEST(SettingsWrite, ReplacesTheOldFileAndReadsBack) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  testing::WriteWholeFile(path, std::string(5000, 'x'));  // longer than the new text
#if defined(__linux__)
  ::chmod(path.c_str(), 0640);
#endif

  MonitorSettings written = kDesignTimeSettings;
  written.GaugeProgressColor = Rgb(0, 128, 255);
  written.TrayClickAction = TrayAction::ToggleWindow;
  WriteSettingsFile(path, written);

  EXPECT_EQ(testing::ReadWholeFile(path), FormatSettingsFile(written));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.ini"});  // no temporary file left
#if defined(__linux__)
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
#endif

  MonitorSettings read = kDesignTimeSettings;
  ASSERT_TRUE(ReadSettingsFile(path, [&](int line, const SettingValue& v) { SetSetting(read, line, v); }));
  EXPECT_EQ(read, written);

  WritePositionFile(folder.File("position.ini"), {33, -44});
  EXPECT_EQ(testing::ReadWholeFile(folder.File("position.ini")), "33\r\n-44\r\n");
}

#if defined(__linux__)
// Linux only: links, processes that are gone, file modes, an unprivileged user and a file-size limit.

// A link stays a link, and the file it names gets the text: absolute or relative, through a chain
// of links, and when the file it names does not exist yet.
TEST(SettingsWrite, ThroughALinkChangesTheLinkedFile) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it names
    bool oldFile;
  } cases[] = {
      {"absolute link", {{"settings.ini", "@/real.ini"}}, true},
      {"relative link", {{"settings.ini", "sub/real.ini"}}, true},
      {"chain of links", {{"settings.ini", "middle.ini"}, {"middle.ini", "sub/real.ini"}}, true},
      {"link to a file not made yet", {{"settings.ini", "sub/real.ini"}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.File("sub"));
    const std::string real =
        c.links.back().second.starts_with('@') ? folder.File("real.ini") : folder.File("sub/real.ini");
    if (c.oldFile) testing::WriteWholeFile(real, "old");
    for (const auto& [link, target] : c.links)
      std::filesystem::create_symlink(target.starts_with('@') ? folder.Path() + target.substr(1) : target,
                                      folder.File(link));
    WriteSettingsFile(folder.File("settings.ini"), kDesignTimeSettings);
    for (const auto& [link, target] : c.links) EXPECT_TRUE(std::filesystem::is_symlink(folder.File(link))) << link;
    EXPECT_EQ(testing::ReadWholeFile(real), kDesignFile);
  }
}

// A save killed half way leaves its temporary; the next save of the file removes those of
// processes that are gone, and leaves a running process's and other files' alone.
TEST(SettingsWrite, RemovesTheTemporariesOfDeadSaves) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string alive = std::to_string(::getpid());

  testing::TempFolder folder;
  for (const std::string& name :
       {".settings.ini." + dead + ".0.tmp", ".settings.ini." + dead + ".7.tmp", ".settings.ini." + alive + ".3.tmp",
        ".position.ini." + dead + ".0.tmp", ".settings.ini." + dead + ".tmp", "settings.ini." + dead + ".0.tmp"})
    testing::WriteWholeFile(folder.File(name), "left over");
  WriteSettingsFile(folder.File("settings.ini"), kDesignTimeSettings);

  std::vector<std::string> names = folder.Names();
  std::sort(names.begin(), names.end());
  const std::vector<std::string> kept = {".position.ini." + dead + ".0.tmp", ".settings.ini." + alive + ".3.tmp",
                                         ".settings.ini." + dead + ".tmp", "settings.ini",
                                         "settings.ini." + dead + ".0.tmp"};
  EXPECT_EQ(names, kept);
}

// A folder so deep that its file's path just fits, and a name so long that the file's does: the
// temporary's full path or name would not fit, and the save still creates and replaces the file.
std::string FolderOfLength(const std::string& base, size_t length) {
  const int top = ::open(base.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  EXPECT_GE(top, 0);
  std::string path = base;
  int at = top;
  while (path.size() < length) {
    const std::string name(std::min<size_t>(200, length - path.size() - 1), 'd');
    EXPECT_EQ(::mkdirat(at, name.c_str(), 0755), 0) << std::strerror(errno);
    const int next = ::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    EXPECT_GE(next, 0) << std::strerror(errno);
    ::close(at);
    at = next;
    path += "/" + name;
  }
  ::close(at);
  return path;
}

TEST(SettingsWrite, AFileWhosePathFitsIsSavedHoweverLongTheTemporarysWouldBe) {
  const struct {
    const char* what;
    size_t folderLength;  // 0 for the test folder itself
    std::string name;
  } cases[] = {
      {"folder 4080 characters deep", 4080, "settings.ini"},
      {"name of 250 characters", 0, std::string(246, 's') + ".ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder root;
    const std::string folder = c.folderLength ? FolderOfLength(root.Path(), c.folderLength) : root.Path();
    ASSERT_GE(folder.size(), c.folderLength);
    const std::string path = folder + "/" + c.name;
    MonitorSettings changed = kDesignTimeSettings;
    changed.RefreshInterval = 250;
    for (const MonitorSettings& written : {kDesignTimeSettings, changed}) {  // created, then replaced
      WriteSettingsFile(path, written);
      EXPECT_EQ(testing::ReadWholeFile(path), FormatSettingsFile(written));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);  // no temporary left
  }
}

// A file the user may write, in a folder the user may not: written in place, as it always could be.
TEST(SettingsWrite, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
  testing::TempFolder root;
  const std::string folder = root.File("data");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/settings.ini";
  testing::WriteWholeFile(path, std::string(5000, 'x'));
  ::chmod(path.c_str(), 0666);
  ::chmod(folder.c_str(), 0555);
  {
    testing::ScopedUnprivileged user;
    ASSERT_TRUE(user.Effective()) << "running as root and cannot switch to an unprivileged user";
    WriteSettingsFile(path, kDesignTimeSettings);
  }
  EXPECT_EQ(testing::ReadWholeFile(path), kDesignFile);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// A folder or file the user may not write: the old file stays, and the user reads the access text.
struct ReadOnlyCase {
  std::string name;
  mode_t folderMode;
  mode_t fileMode;
};

TEST(SettingsWriteFailure, ReadOnlyPlacesAreRefused) {
  const ReadOnlyCase cases[] = {
      {"ReadOnlyFolderAndFile", 0555, 0444},
      {"ReadOnlyFile", 0777, 0444},
  };
  for (const ReadOnlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder root;
    const std::string folder = root.File("data");
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/settings.ini";
    testing::WriteWholeFile(path, "old settings");
    ::chmod(path.c_str(), c.fileMode);
    ::chmod(folder.c_str(), c.folderMode);
    {
      testing::ScopedUnprivileged user;
      if (!user.Effective()) GTEST_SKIP() << "running as root and cannot switch to an unprivileged user";
      try {
        WriteSettingsFile(path, kDesignTimeSettings);
        ADD_FAILURE() << "the write was not refused";
      } catch (const SettingsFileError& e) {
        EXPECT_EQ(e.Message(), "File access denied: cannot write '" + path + "': Permission denied");
        EXPECT_EQ(e.ErrorKind(), SettingsFileError::Kind::AccessDenied);
        EXPECT_EQ(e.Path(), path);
      }
    }
    EXPECT_EQ(testing::ReadWholeFile(path), "old settings");
    EXPECT_EQ(std::filesystem::directory_iterator(folder)->path().filename(), "settings.ini");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
}

// Each cause of a failed save reads differently, and every text names the file.
TEST(SettingsWriteFailure, TheTextNamesTheFileAndTheReason) {
  testing::TempFolder root;
  const struct {
    const char* what;
    std::string path;
    std::string text;
  } cases[] = {
      {"missing folder", root.File("gone/settings.ini"),
       "I/O error 2: cannot write '" + root.File("gone/settings.ini") + "': No such file or directory"},
      {"a folder where the file should be", root.File("folder"), "'" + root.File("folder") + "' is not a regular file"},
      {"a link to /dev/full", root.File("full.ini"), "'" + root.File("full.ini") + "' is not a regular file"},
      {"a name longer than a name may be", root.File(std::string(300, 'n')),
       "I/O error 36: cannot write '" + root.File(std::string(300, 'n')) + "': File name too long"},
  };
  std::filesystem::create_directory(root.File("folder"));
  std::filesystem::create_symlink("/dev/full", root.File("full.ini"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      WriteSettingsFile(c.path, kDesignTimeSettings);
      ADD_FAILURE() << "the write did not fail";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.Message(), c.text);
      EXPECT_EQ(e.Path(), c.path);
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(root.File("full.ini")));
}

// The process may write no more than a few bytes a file, so the write fails half-way.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  sighandler_t previousHandler_;
};

TEST(SettingsWriteFailure, LackOfSpaceKeepsTheOldFile) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  testing::WriteWholeFile(path, kDesignFile);
  MonitorSettings changed = kDesignTimeSettings;
  changed.RefreshInterval = 9999;
  try {
    ScopedFileSizeLimit limit(16);
    WriteSettingsFile(path, changed);
    ADD_FAILURE() << "the write did not fail";
  } catch (const SettingsFileError& e) {
    EXPECT_EQ(e.Message(), "Disk full: cannot write '" + path + "': File too large");
    EXPECT_EQ(e.ErrorKind(), SettingsFileError::Kind::DiskFull);
  }
  EXPECT_EQ(testing::ReadWholeFile(path), kDesignFile);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.ini"});
}
#endif

// How each kind of failure reads to the user, for reads and for writes: the fixed text, then the
// file and the system's reason.
struct FailureCase {
  IoFailure kind;
  int code;
  std::string text;
};

const FailureCase kFailureCases[] = {
    {IoFailure::AccessDenied, 13, "File access denied"},
    {IoFailure::DiskFull, 28, "Disk full"},
    {IoFailure::Other, 5, "I/O error 5"},
    {IoFailure::Other, 21, "I/O error 21"},
};

TEST(SettingsFailureTexts, WritesReportTheUsersText) {
  for (const FailureCase& c : kFailureCases) {
    auto files = Make<platform::IFileSystem, platform::TSimulatedFileSystem>();
    auto* simulated = static_cast<platform::TSimulatedFileSystem*>(files.get());
    platform::ScopedService<platform::IFileSystem> scope(files);
    simulated->Put("/d/position.ini", "1\r\n2\r\n");
    simulated->FailWrites({c.kind, c.code});
    try {
      WritePositionFile("/d/position.ini", {3, 4});
      ADD_FAILURE() << c.text;
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.Message(), c.text + ": cannot write '/d/position.ini': " + std::strerror(c.code));
      EXPECT_EQ(e.SystemCode(), c.code);
    }
    EXPECT_EQ(simulated->Contents("/d/position.ini"), "1\r\n2\r\n");
  }
}

TEST(SettingsFailureTexts, ReadFailureStopsLikeABadLine) {
  for (const FailureCase& c : kFailureCases) {
    auto files = Make<platform::IFileSystem, platform::TSimulatedFileSystem>();
    auto* simulated = static_cast<platform::TSimulatedFileSystem*>(files.get());
    platform::ScopedService<platform::IFileSystem> scope(files);
    simulated->Put("/d/settings.ini", kDesignFile);
    simulated->FailReadsAfter(8, {c.kind, c.code});  // as line 3 begins
    std::vector<int> applied;
    try {
      ReadSettingsFile("/d/settings.ini", [&](int line, const SettingValue&) { applied.push_back(line); });
      ADD_FAILURE() << c.text;
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.Message(), c.text + ": cannot read '/d/settings.ini': " + std::strerror(c.code));
      EXPECT_EQ(e.Line(), 3);
    }
    EXPECT_EQ(applied, (std::vector<int>{1, 2}));
  }
}

}  // namespace
}  // namespace zelvo::settings
