// Reading "settings.ini" and "position.ini": file contents against the values applied, in order,
// and the error that stopped reading. Every case runs on the real file system and on a simulated
// one that hands out a single byte per read, so lines that straddle reads are covered.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/settings/LineReader.h"
#include "app/settings/SettingsFiles.h"
#include "platform/simulated/SimulatedFileSystem.h"
#include "settings/TempFolder.h"

namespace zelvo::settings {
namespace {

using platform::ScopedService;
using platform::TSimulatedFileSystem;

// Every line gets `end`, the last one too: Lines({"1", "2"}) gives "1\r\n2\r\n".
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& l : lines) text += l + end;
  return text;
}

const std::vector<std::string> kDesignLines{
    "100", "0", "1", "1", "-2147483640", "-2147483633", "-2147483640", "16777215", "0", "16777215", "1"};

// `line` counts from 1 and replaces just that line, so DesignWith(1, "50") changes only the
// interval.
std::vector<std::string> DesignWith(int line, const std::string& text) {
  std::vector<std::string> lines = kDesignLines;
  lines[static_cast<size_t>(line - 1)] = text;
  return lines;
}

// `count` must not exceed the eleven design lines.
std::vector<std::string> FirstDesignLines(size_t count) {
  return {kDesignLines.begin(), kDesignLines.begin() + static_cast<ptrdiff_t>(count)};
}

// A plain function pointer, so only lambdas without captures fit; they patch the design values a
// case expects.
MonitorSettings Design(void (*change)(MonitorSettings&) = nullptr) {
  MonitorSettings s = kDesignTimeSettings;
  if (change) change(s);
  return s;
}

struct SettingsCase {
  std::string name;
  std::string contents;
  MonitorSettings values;            // what lines 1 to `applied` must have applied
  int applied;                       // how many lines were applied
  std::optional<std::string> error;  // the error that stopped reading, if any
};

const std::vector<SettingsCase> kSettingsCases = {
    {"DesignTimeFile", Lines(kDesignLines), Design(), 11, {}},
    {"BareLineFeeds", Lines(kDesignLines, "\n"), Design(), 11, {}},
    {"NoLineEndAfterLastLine", Lines(kDesignLines).substr(0, Lines(kDesignLines).size() - 2), Design(), 11, {}},
    {"CarriageReturnsAnywhereAreDropped", Lines(DesignWith(1, "1\r0\r0")), Design(), 11, {}},
    {"Interval50", Lines(DesignWith(1, "50")), Design([](MonitorSettings& s) { s.RefreshInterval = 50; }), 11, {}},
    {"Interval0", Lines(DesignWith(1, "0")), Design([](MonitorSettings& s) { s.RefreshInterval = 0; }), 11, {}},
    {"DollarHex", Lines(DesignWith(1, "$1F4")), Design([](MonitorSettings& s) { s.RefreshInterval = 500; }), 11, {}},
    {"LeadingBlank", Lines(DesignWith(1, " 500")), Design([](MonitorSettings& s) { s.RefreshInterval = 500; }), 11, {}},
    {"TrailingBlank", Lines(DesignWith(1, "500 ")), Design(), 0, "'500 ' is not a valid integer value"},
    {"FlagWithTrailingBlankIsOff",
     Lines(DesignWith(3, "1 ")),
     Design([](MonitorSettings& s) { s.ShowBevels = false; }),
     11,
     {}},
    {"FlagWithLeadingBlankIsOff",
     Lines(DesignWith(3, " 1")),
     Design([](MonitorSettings& s) { s.ShowBevels = false; }),
     11,
     {}},
    {"FlagWithLeadingZeroIsOff",
     Lines(DesignWith(4, "01")),
     Design([](MonitorSettings& s) { s.ShowGaugeBorders = false; }),
     11,
     {}},
    {"FlagOnlyExactOneIsOn", Lines(DesignWith(2, "1")), Design([](MonitorSettings& s) { s.StayOnTop = true; }), 11, {}},
    {"FlagWithNulIsOff",
     Lines(DesignWith(3, std::string("1\0", 2))),
     Design([](MonitorSettings& s) { s.ShowBevels = false; }),
     11,
     {}},
    {"TrayActionZeroTogglesWindow",
     Lines(DesignWith(11, "0")),
     Design([](MonitorSettings& s) { s.TrayClickAction = TrayAction::ToggleWindow; }),
     11,
     {}},
    {"TrayActionTwoTogglesWindow",
     Lines(DesignWith(11, "2")),
     Design([](MonitorSettings& s) { s.TrayClickAction = TrayAction::ToggleWindow; }),
     11,
     {}},
    {"TenLinesToggleWindow",
     Lines(FirstDesignLines(10)),
     Design([](MonitorSettings& s) { s.TrayClickAction = TrayAction::ToggleWindow; }),
     11,
     {}},
    {"FourLinesStopAtLineFive", Lines(FirstDesignLines(4)), Design(), 4, "'' is not a valid integer value"},
    {"ShortFileFlagsReadOff", Lines(FirstDesignLines(1)),
     Design([](MonitorSettings& s) { s.ShowBevels = s.ShowGaugeBorders = false; }), 4,
     "'' is not a valid integer value"},
    {"BadColourKeepsEarlierLines", Lines(DesignWith(7, "red")), Design(), 6, "'red' is not a valid integer value"},
    {"HexColour",
     Lines(DesignWith(8, "$00FF00")),
     Design([](MonitorSettings& s) { s.GaugeBackColor = Rgb(0, 0xFF, 0); }),
     11,
     {}},
    {"NulInIntegerLine", Lines(DesignWith(5, std::string("0\0", 2))), Design(), 4,
     "'" + std::string("0\0", 2) + "' is not a valid integer value"},
    {"ExtraLinesIgnored", Lines(kDesignLines) + "garbage\r\n12\r\n", Design(), 11, {}},
    {"EmptyFile", "", Design(), 0, "'' is not a valid integer value"},
    {"BlanksOnly", Lines(DesignWith(1, "   ")), Design(), 0, "'   ' is not a valid integer value"},
};

struct PositionCase {
  std::string name;
  std::string contents;
  std::vector<int32_t> applied;  // Top, then Left, as far as they were applied
  std::optional<std::string> error;
};

// Lines past the second are ignored, and a bad or missing Left keeps the Top already applied.
const std::vector<PositionCase> kPositionCases = {
    {"TopThenLeft", "120\r\n-40\r\n", {120, -40}, {}},
    {"BareLineFeeds", "120\n-40", {120, -40}, {}},
    {"ExtraLinesIgnored", "1\r\n2\r\nthree\r\n", {1, 2}, {}},
    {"BadSecondLineKeepsTop", "120\r\nleft\r\n", {120}, "'left' is not a valid integer value"},
    {"OneLineOnly", "120\r\n", {120}, "'' is not a valid integer value"},
    {"BadFirstLine", "top\r\n5\r\n", {}, "'top' is not a valid integer value"},
    {"EmptyFile", "", {}, "'' is not a valid integer value"},
};

// Where the files are read from: the real file system, or memory one byte at a time.
class SettingsRead : public ::testing::TestWithParam<bool> {
 protected:
  // With the parameter true, a simulated file system is installed for the fixture's lifetime.
  // scope_ is declared last, so it is destroyed first and the real service is back before
  // simulated_ is released.
  void SetUp() override {
    if (GetParam()) {
      simulated_ = Make<platform::IFileSystem, TSimulatedFileSystem>();
      // One byte per read means every line of every case straddles reads.
      static_cast<TSimulatedFileSystem*>(simulated_.get())->SetReadPieceSize(1);
      scope_.emplace(simulated_);
    }
  }
  // Writes to whichever file system SetUp chose, under the same path the reader is given. Each
  // case in a loop overwrites the previous file.
  void Put(const std::string& name, const std::string& contents) {
    if (simulated_)
      static_cast<TSimulatedFileSystem*>(simulated_.get())->Put(folder_.File(name), contents);
    else
      testing::WriteWholeFile(folder_.File(name), contents);
  }

  testing::TempFolder folder_;
  Ref<platform::IFileSystem> simulated_;
  // Left empty when the parameter is false, so the real file system stays in place.
  std::optional<ScopedService<platform::IFileSystem>> scope_;
};

TEST_P(SettingsRead, AppliesEachLineUntilTheFirstBadOne) {
  for (const SettingsCase& c : kSettingsCases) {
    SCOPED_TRACE(c.name);
    Put("settings.ini", c.contents);
    std::vector<int> lines;
    MonitorSettings applied = kDesignTimeSettings;
    std::optional<std::string> error;
    int errorLine = 0;
    try {
      // Returns true because the file exists; each applied value must equal what the case's
      // expected settings hold for that line.
      EXPECT_TRUE(ReadSettingsFile(folder_.File("settings.ini"), [&](int line, const SettingValue& v) {
        lines.push_back(line);
        SetSetting(applied, line, v);
        EXPECT_EQ(v, SettingOf(c.values, line)) << "line " << line;
      }));
    } catch (const SettingsFileError& e) {
      error = e.Message();
      errorLine = e.Line();
      // Only conversion errors arise in these cases; size and access errors are covered elsewhere.
      EXPECT_EQ(e.ErrorKind(), SettingsFileError::Kind::InvalidInteger);
      EXPECT_EQ(e.Path(), folder_.File("settings.ini"));
    }
    std::vector<int> expectedLines;
    for (int l = 1; l <= c.applied; ++l) expectedLines.push_back(l);
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(error, c.error);
    if (c.error) {
      EXPECT_EQ(errorLine, c.applied + 1);
    }
  }
}

TEST_P(SettingsRead, PositionAppliesTopBeforeReadingLeft) {
  for (const PositionCase& c : kPositionCases) {
    SCOPED_TRACE(c.name);
    Put("position.ini", c.contents);
    std::vector<int32_t> applied;
    std::optional<std::string> error;
    try {
      ReadPositionFile(folder_.File("position.ini"), [&](int line, int32_t v) {
        EXPECT_EQ(line, static_cast<int>(applied.size()) + 1);
        applied.push_back(v);
      });
    } catch (const SettingsFileError& e) {
      error = e.Message();
      EXPECT_EQ(e.Line(), static_cast<int>(applied.size()) + 1);
    }
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(error, c.error);
  }
}

TEST_P(SettingsRead, MissingFilesApplyNothing) {
  bool applied = false;
  // A missing file is not an error: the reader returns false without throwing or calling back.
  EXPECT_FALSE(ReadSettingsFile(folder_.File("settings.ini"), [&](int, const SettingValue&) { applied = true; }));
  EXPECT_FALSE(ReadPositionFile(folder_.File("position.ini"), [&](int, int32_t) { applied = true; }));
  EXPECT_FALSE(applied);
}

TEST_P(SettingsRead, BadPositionFileLeavesSettingsUnread) {
  Put("position.ini", "120\r\nleft\r\n");
  Put("settings.ini", Lines(kDesignLines));
  std::vector<int32_t> position;
  int settingLines = 0;
  // The position file is read first, and its error propagates before settings.ini is opened, so
  // Top 120 is applied and no setting is.
  EXPECT_THROW(ReadPositionAndSettingsFiles(
                   folder_.Path(), [&](int, int32_t v) { position.push_back(v); },
                   [&](int, const SettingValue&) { ++settingLines; }),
               SettingsFileError);
  EXPECT_EQ(position, std::vector<int32_t>{120});
  EXPECT_EQ(settingLines, 0);
}

TEST_P(SettingsRead, MissingPositionFileStillReadsSettings) {
  Put("settings.ini", Lines(kDesignLines));
  int positionLines = 0, settingLines = 0;
  // A missing position file is skipped, and all eleven settings lines are still applied.
  ReadPositionAndSettingsFiles(
      folder_.Path(), [&](int, int32_t) { ++positionLines; }, [&](int, const SettingValue&) { ++settingLines; });
  EXPECT_EQ(positionLines, 0);
  EXPECT_EQ(settingLines, 11);
}

// Instance names come from the parameter, so a failure shows which file system it ran on.
INSTANTIATE_TEST_SUITE_P(Files, SettingsRead, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OneBytePieces" : "RealFiles"; });

// Noise is ordinary input: conversion errors or flags, never a crash or a hang.
TEST(SettingsReadHostile, NoiseIsOrdinaryInput) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  // A fixed seed gives the same twenty samples on every run, so a failure can be repeated.
  std::mt19937 noise(6);
  for (int sample = 0; sample < 20; ++sample) {
    // Each sample is 0 to 4095 bytes, and each byte is the low eight bits of a draw.
    std::string bytes(static_cast<size_t>(noise() % 4096), '\0');
    for (char& b : bytes) b = static_cast<char>(noise());
    testing::WriteWholeFile(path, bytes);
    try {
      ReadSettingsFile(path, [](int, const SettingValue&) {});
    } catch (const SettingsFileError& e) {
      // Reading to the end without a throw also passes; only a throw of another kind, a crash or a
      // hang fails.
      EXPECT_EQ(e.ErrorKind(), SettingsFileError::Kind::InvalidInteger);
    }
  }
}

// A file is refused by its size before a byte of it is read: a sparse gigabyte costs no time and
// no memory. A line longer than any setting is refused by its length, with its text.
struct SizeCase {
  std::string name;
  std::string file;
  std::string start;  // the file's first bytes
  uint64_t size;      // the file's size: the rest is zero bytes (a hole when sparse)
  int applied;        // lines applied before the error
  SettingsFileError::Kind kind;
  int line;  // the line the error names; 0 for the whole file
};

const std::vector<SizeCase> kSizeCases = {
    {"SparseGigabyteSettings", "settings.ini", "", 1ULL << 30, 0, SettingsFileError::Kind::TooLarge, 0},
    {"GoodLineThenHugeLine", "settings.ini", "100\r\n", 1ULL << 30, 0, SettingsFileError::Kind::TooLarge, 0},
    {"SparseGigabytePosition", "position.ini", "120\r\n", 1ULL << 30, 0, SettingsFileError::Kind::TooLarge, 0},
    {"OneByteOverTheLimit", "settings.ini", "100\r\n", 64 * 1024 + 1, 0, SettingsFileError::Kind::TooLarge, 0},
    {"LongSecondLineInASmallFile", "settings.ini", "100\r\n" + std::string(1025, '1') + "\r\n", 0, 1,
     SettingsFileError::Kind::InvalidInteger, 2},
    {"LongFirstPositionLine", "position.ini", std::string(2000, ' ') + "120\r\n5\r\n", 0, 0,
     SettingsFileError::Kind::InvalidInteger, 1},
};

TEST(SettingsReadHostile, HugeFilesAndLongLinesAreRefused) {
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::string path = folder.File(c.file);
    testing::WriteWholeFile(path, c.start);
    // Extends the file with zero bytes, which the file system may keep as a hole, so a gigabyte
    // costs little to make.
    if (c.size > 0) std::filesystem::resize_file(path, c.size);
    int applied = 0;
    try {
      if (c.file == "position.ini")
        ReadPositionFile(path, [&](int, int32_t) { ++applied; });
      else
        ReadSettingsFile(path, [&](int, const SettingValue&) { ++applied; });
      ADD_FAILURE() << "the file was accepted";
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.ErrorKind(), c.kind);
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_EQ(e.Path(), path);
      if (c.kind == SettingsFileError::Kind::TooLarge) {
        EXPECT_EQ(e.Message(), "'" + path + "' is larger than 64 KiB");
      } else {
        // The whole line, for the report to show its start and its end.
        const size_t lineStart = c.line == 1 ? 0 : c.start.find('\n') + 1;
        const std::string line = c.start.substr(lineStart, c.start.find('\r', lineStart) - lineStart);
        EXPECT_EQ(e.Message(), "'" + line + "' is not a valid integer value");
      }
    }
    EXPECT_EQ(applied, c.applied);
  }
}

TEST(SettingsReadHostile, AFileOfExactlyTheLimitIsRead) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  std::string text = Lines(kDesignLines);
  // Pads the file to exactly 65536 bytes. The 'x' padding forms a twelfth line, which is ignored
  // as extra lines are.
  text += std::string(64 * 1024 - text.size(), 'x');
  testing::WriteWholeFile(path, text);
  int applied = 0;
  EXPECT_TRUE(ReadSettingsFile(path, [&](int, const SettingValue&) { ++applied; }));
  EXPECT_EQ(applied, 11);
}

// A file that says nothing of its size and never ends (one that grows while it is read): reading
// stops at the limit all the same.
class EndlessFile final : public TInterfacedObject<platform::IInputFile> {
 public:
  // Fills the whole buffer and never returns 0, so no end of file is ever seen.
  size_t Read(std::span<char> buffer) override {
    std::fill(buffer.begin(), buffer.end(), '7');
    return buffer.size();
  }
};

TEST(SettingsReadHostile, AFileWithoutASizeStopsAtTheBudget) {
  EndlessFile file;
  // A line of '7's never ends, so Next must throw BudgetSpent once 64 KiB are consumed rather than
  // loop for ever.
  LineReader lines(file, 64 * 1024);
  EXPECT_THROW(lines.Next(), LineReader::BudgetSpent);
}

}  // namespace
}  // namespace zelvo::settings
