// The Linux load sample over /proc/stat files: the reader that keeps its file and its room, and
// the processor object built from it, answer after answer, as processors go and come.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/PerformanceRegistry.h"
#include "platform/Service.h"
#include "platform/SystemHost.h"
#include "platform/linux/LinuxPerformanceRegistry.h"
#include "platform/linux/ProcStat.h"
#include "platform/linux/ProcStatFile.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/perfdata/PerfDataLayout.h"
#include "support/NonRegularFiles.h"
#include "support/Portable.h"

using namespace zelvo::platform;
using zelvo::Ref;

namespace {

// A folder of its own for the files of one test, removed after it.
class Folder {
 public:
  Folder() : path_(zelvo::testing::MakeTemporaryFolder("zelvo-procstat-")) {}
  ~Folder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Rewrites the file in place, as the reader keeps it open: a file renamed over it would not be seen.
void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(ProcStatFile, ReadsTheWholeFileAtEverySizeAndInOneReadOnceItsRoomIsKnown) {
  const Folder folder;
  const std::string path = folder.File("stat");
  Write(path, "");
  ProcStatFile file(path);
  // Across the first room (16 KiB), far past it, and back down.
  for (const size_t size : {0, 100, 16 * 1024 - 1, 16 * 1024, 16 * 1024 + 1, 3'000'000, 60'000, 10}) {
    SCOPED_TRACE(size);
    std::string text(size, 'x');
    for (size_t i = 0; i < size; i += 97) text[i] = static_cast<char>('a' + i % 26);
    Write(path, text);
    const ProcStatFile::Reading first = file.Read();
    ASSERT_EQ(first.Error, 0);
    EXPECT_TRUE(first.Text == text) << "read " << first.Text.size() << " bytes";
    const ProcStatFile::Reading again = file.Read();
    EXPECT_TRUE(again.Text == text);
    EXPECT_EQ(file.LastReads(), 1);
  }
}

TEST(ProcStatFile, RefusesWhatItCannotReadAtOnce) {
  const Folder folder;
  for (const zelvo::testing::NonRegularFile& kind : zelvo::testing::kNonRegularFiles) {
    SCOPED_TRACE(kind.what);
    const std::string path =
        folder.File(std::string("odd-") + std::to_string(&kind - &zelvo::testing::kNonRegularFiles[0]));
    ASSERT_TRUE(kind.make(path));
    EXPECT_NE(ProcStatFile(path).Read().Error, 0);
  }
  EXPECT_EQ(ProcStatFile(folder.File("none")).Read().Error, ENOENT);
  const std::string huge = folder.File("huge");
  Write(huge, "");
  std::filesystem::resize_file(huge, ProcStatFile::kLimit + 1);
  EXPECT_EQ(ProcStatFile(huge).Read().Error, EFBIG);
}

// The file stays open: the kernel must write its figures afresh for each reading.
TEST(ProcStatFile, TheKernelsFiguresMoveOnBetweenReadings) {
  ProcStatFile file("/proc/stat");
  const ProcStatFile::Reading first = file.Read();
  ASSERT_EQ(first.Error, 0);
  ProcStat before;
  ASSERT_TRUE(ParseProcStat(first.Text, before));
  auto total = [](const ProcStat& s) {
    uint64_t sum = 0;
    for (const ProcStatCpu& c : s.Cpus) sum += c.TotalTicks();
    return sum;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  ProcStat after;
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const ProcStatFile::Reading next = file.Read();
    ASSERT_EQ(next.Error, 0);
    ASSERT_TRUE(ParseProcStat(next.Text, after));
  } while (total(after) == total(before) && std::chrono::steady_clock::now() < deadline);
  EXPECT_GT(total(after), total(before));
}

// The figures of one processor line: idle, user and system ticks (nice, I/O wait, interrupts and
// steal 0).
struct Line {
  int Number;
  uint64_t Idle, User, System;
};

std::string StatText(const std::vector<Line>& lines) {
  std::string text = "cpu  1 0 1 1 0 0 0 0 0 0\n";
  for (const Line& l : lines)
    text += "cpu" + std::to_string(l.Number) + " " + std::to_string(l.User) + " 0 " + std::to_string(l.System) + " " +
            std::to_string(l.Idle) + " 0 0 0 0 0 0\n";
  return text + "intr 1 2 3\nctxt 5\n";
}

int64_t Hundreds(uint64_t ticks) { return static_cast<int64_t>(ticks * 10'000'000 / ProcStatTicksPerSecond()); }

// What an instance should show at one answer: its number and counters in 100-ns units.
struct Shown {
  int Number;
  int64_t Idle, User, Privileged;
};

Shown Of(const Line& l) { return {l.Number, Hundreds(l.Idle), Hundreds(l.User), Hundreds(l.System)}; }

std::vector<uint8_t> Query(IPerformanceRegistry& registry) {
  std::vector<uint8_t> buffer(1 << 20);
  uint32_t size = static_cast<uint32_t>(buffer.size());
  EXPECT_EQ(registry.QueryPerformanceValue("238", buffer, size), kErrorSuccess);
  buffer.resize(size);
  return buffer;
}

int64_t CollectionTime(const std::vector<uint8_t>& block) {
  PERF_DATA_BLOCK header{};
  EXPECT_TRUE(ReadRecord(block, 0, header));
  return header.PerfTime100nSec;
}

// The answer must be the block laid out afresh from these instances, byte for byte.
void ExpectAnswer(const std::vector<uint8_t>& block, const std::vector<Shown>& shown) {
  std::vector<ProcessorTimes> times;
  for (const Shown& s : shown) {
    const std::string name = std::to_string(s.Number);
    times.push_back({std::u16string(name.begin(), name.end()), s.Idle, s.User, s.Privileged});
  }
  const std::string host = Use<ISystemHost>().ComputerName().value_or("");
  const std::vector<uint8_t> expected = BuildPerfData(
      {CollectionTime(block), std::u16string(host.begin(), host.end()), {ProcessorObjectWithTotal(times)}});
  ASSERT_EQ(block.size(), expected.size());
  for (size_t i = 0; i < block.size(); ++i) ASSERT_EQ(block[i], expected[i]) << "first difference at byte " << i;
}

// Each case: the readings in turn, and what each answer shows. An instance whose processor is
// offline shows `kAway`: its idle counter goes on by the time between the answers.
constexpr int64_t kAway = -1;

struct Tick {
  std::vector<Line> lines;
  std::vector<Shown> shown;  // Idle == kAway: the instance's last idle plus the time since
};

struct HotPlugCase {
  const char* what;
  std::vector<Tick> ticks;
};

std::vector<Line> Processors(int from, int to, uint64_t idle) {
  std::vector<Line> lines;
  for (int n = from; n <= to; ++n) lines.push_back({n, idle + static_cast<uint64_t>(n), 7, 3});
  return lines;
}

TEST(LinuxLoadSample, AnswersFollowTheLinesAsProcessorsGoAndCome) {
  const UseRealBackend<ISystemHost> thisMachine;  // the answer carries the host's name
  const Line a0{0, 100, 10, 5}, a1{1, 200, 20, 6}, a2{2, 300, 30, 7}, a3{3, 400, 40, 8};
  const Line b0{0, 110, 11, 5}, b1{1, 210, 21, 6}, b2{2, 310, 31, 7}, b3{3, 410, 41, 8};
  const Line c0{0, 120, 12, 5}, c2{2, 320, 32, 7}, c4{4, 999, 99, 9};
  const Line d0{0, 130, 13, 5}, d1{1, 250, 25, 6}, d2{2, 330, 33, 7};
  std::vector<Line> many = Processors(0, 3999, 50);
  many.push_back({4000, 777, 77, 7});
  const HotPlugCase cases[] = {
      {"processor lines in order",
       {{{a0, a1, a2, a3}, {Of(a0), Of(a1), Of(a2), Of(a3)}}, {{b0, b1, b2, b3}, {Of(b0), Of(b1), Of(b2), Of(b3)}}}},
      {"holes in the online list",
       {{{a0, a2, c4}, {Of(a0), Of(a2), Of(c4)}}, {{b0, b2, c4}, {Of(b0), Of(b2), Of(c4)}}}},
      {"one goes offline as another comes online, the count of lines unchanged",
       {{{a0, a1, a2}, {Of(a0), Of(a1), Of(a2)}},
        {{b0, b2, c4}, {Of(b0), {1, kAway, Hundreds(20), Hundreds(6)}, Of(b2)}},  // 4 is none of the instances
        {{c0, c2}, {Of(c0), {1, kAway, Hundreds(20), Hundreds(6)}, Of(c2)}},
        // Back: the time away counts as idle up to now, and its counters go on from there.
        {{d0, d1, d2}, {Of(d0), {1, kAway, Hundreds(20), Hundreds(6)}, Of(d2)}}}},
      {"a line set that grows past the room of the last reading",
       {{{a0, {4000, 100, 1, 1}}, {Of(a0), {4000, Hundreds(100), Hundreds(1), Hundreds(1)}}},
        {many, {Of(many[0]), Of(many.back())}}}},
  };
  for (const HotPlugCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Folder folder;
    const std::string path = folder.File("stat");
    Write(path, StatText(c.ticks.front().lines));
    Ref<IPerformanceRegistry> registry = MakeLinuxPerformanceRegistry(path);
    std::vector<Shown> last;
    int64_t lastTime = 0;
    for (size_t t = 0; t < c.ticks.size(); ++t) {
      SCOPED_TRACE("reading " + std::to_string(t));
      if (t > 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));  // the clock moves on
      Write(path, StatText(c.ticks[t].lines));
      const std::vector<uint8_t> answer = Query(*registry);
      if (t > 0) {
        EXPECT_GT(CollectionTime(answer), lastTime);
      }
      std::vector<Shown> shown = c.ticks[t].shown;
      for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].Idle == kAway) shown[i].Idle = last.at(i).Idle + CollectionTime(answer) - lastTime;
      ExpectAnswer(answer, shown);
      last = shown;
      lastTime = CollectionTime(answer);
    }
  }
}

// A caller told its buffer is too small asks again with a larger one: it gets the reading it was
// refused, and the next query reads the file again.
TEST(LinuxLoadSample, TheRetryGetsTheRefusedAnswerWithoutReadingAgain) {
  const UseRealBackend<ISystemHost> thisMachine;
  const Folder folder;
  const std::string path = folder.File("stat");
  const Line a0{0, 100, 10, 5}, b0{0, 150, 15, 5};
  Write(path, StatText({a0}));
  Ref<IPerformanceRegistry> registry = MakeLinuxPerformanceRegistry(path);
  std::vector<uint8_t> small(16);
  uint32_t size = static_cast<uint32_t>(small.size());
  ASSERT_EQ(registry->QueryPerformanceValue("238", small, size), kErrorMoreData);
  EXPECT_GT(size, small.size());
  Write(path, StatText({b0}));
  ExpectAnswer(Query(*registry), {Of(a0)});
  ExpectAnswer(Query(*registry), {Of(b0)});
}

}  // namespace
