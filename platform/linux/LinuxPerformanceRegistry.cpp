// The performance data of this system: the processor object built from /proc/stat, stamped with
// the monotonic clock. Linux answers as the NT family does, so the sampler takes that path; there
// are no 9x statistics keys.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/linux/LinuxPerformanceRegistry.h"

#include "platform/SystemHost.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/perfdata/PerfDataLayout.h"

namespace zelvo::platform {
namespace {

constexpr std::string_view kProcessorValue = "238";
constexpr int64_t kHundredNsPerSecond = 10'000'000;

constexpr int64_t kUnixEpochAs1601 = 116'444'736'000'000'000;  // 1970-01-01 in 100-ns units since 1601

int64_t ClockTime100ns(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<int64_t>(ts.tv_sec) * kHundredNsPerSecond + ts.tv_nsec / 100;
}

int64_t WholeMilliseconds(int64_t time100ns) { return time100ns / 10'000 * 10'000; }

std::u16string Widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

std::u16string HostName() { return Widen(Use<ISystemHost>().ComputerName().value_or("")); }

// A failure of the source as a registry result code, and that code in words.
struct SourceFailure {
  int Errno;
  int32_t Code;
};

constexpr int32_t kErrorAccessDenied = 5;
constexpr int32_t kErrorNotEnoughMemory = 8;
constexpr int32_t kErrorInvalidData = 13;
constexpr int32_t kErrorReadFault = 30;

// The first row of a code gives its words; an error number not listed reads as a read fault.
constexpr SourceFailure kSourceFailures[] = {
    {ENOENT, kErrorFileNotFound},    {EACCES, kErrorAccessDenied}, {EPERM, kErrorAccessDenied},
    {ENOMEM, kErrorNotEnoughMemory}, {EIO, kErrorReadFault},
};
static_assert(std::size(kSourceFailures) == 5);

constexpr std::string_view kMalformedWords = "/proc/stat holds no processor times";

int32_t CodeOf(int error) {
  for (const SourceFailure& f : kSourceFailures)
    if (f.Errno == error) return f.Code;
  return kErrorReadFault;
}

// The processors the first reading listed, one instance each for the whole run, named by their
// numbers, then "_Total" with their average. The kernel lists only the processors online at each
// reading: one that has gone offline counts as idle for the time it is away, and one that comes
// back goes on from where its counters stood, so no counter ever runs backwards.
class StableProcessors {
 public:
  PerfObjectDescription Object(const ProcStat& stat, int64_t now) {
    if (!started_) Start(stat, now);
    std::vector<ProcessorTimes> times;
    for (Instance& i : instances_) {
      const auto line =
          std::find_if(stat.Cpus.begin(), stat.Cpus.end(), [&](const ProcStatCpu& c) { return c.Name == i.Name; });
      if (line == stat.Cpus.end()) {
        i.Offline(now);
      } else {
        i.Online(Raw(*line), now);
      }
      times.push_back({Widen(std::string_view(i.Name).substr(3)), i.Shown.Idle, i.Shown.User, i.Shown.Privileged});
    }
    return ProcessorObjectWithTotal(std::move(times));
  }

 private:
  struct Times {
    int64_t Idle = 0, User = 0, Privileged = 0;
  };

  struct Instance {
    std::string Name;
    Times Shown;   // the counters as last reported
    Times Offset;  // added to the kernel's counters since the processor last came back
    bool Away = false;
    int64_t SeenAt = 0;  // when the counters were last brought up to date

    void Online(const Times& raw, int64_t now) {
      if (Away) {
        Offline(now);  // the time away up to now, then go on from there
        Offset = {Shown.Idle - raw.Idle, Shown.User - raw.User, Shown.Privileged - raw.Privileged};
        Away = false;
      }
      Shown = {raw.Idle + Offset.Idle, raw.User + Offset.User, raw.Privileged + Offset.Privileged};
      SeenAt = now;
    }
    void Offline(int64_t now) {
      Shown.Idle += now - SeenAt;
      SeenAt = now;
      Away = true;
    }
  };

  static Times Raw(const ProcStatCpu& c) {
    const uint64_t hz = ProcStatTicksPerSecond();
    auto to100ns = [hz](uint64_t ticks) { return static_cast<int64_t>(ticks * kHundredNsPerSecond / hz); };
    return {to100ns(c.IdleTicks()), to100ns(c.User + c.Nice), to100ns(c.System + c.Irq + c.SoftIrq)};
  }

  void Start(const ProcStat& stat, int64_t now) {
    for (const ProcStatCpu& c : stat.Cpus) instances_.push_back({c.Name, Raw(c), {}, false, now});
    started_ = true;
  }

  bool started_ = false;
  std::vector<Instance> instances_;
};

class TLinuxPerformanceRegistry final : public TInterfacedObject<IPerformanceRegistry> {
 public:
  // Collection times run on the monotonic clock, set once to the date, so that they never jump and
  // still read as a date: the first load, measured against zero, comes out near 100 as on NT.
  explicit TLinuxPerformanceRegistry(ProcStatSource source)
      : source_(std::move(source)),
        clockToDate_(
            WholeMilliseconds(kUnixEpochAs1601 + ClockTime100ns(CLOCK_REALTIME) - ClockTime100ns(CLOCK_MONOTONIC))) {}

  int32_t QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer, uint32_t& size) override {
    PerfDataDescription description;
    description.SystemName = HostName();
    // One reading of the clock serves the collection time and the time offline processors idle.
    // The collection time is kept in whole milliseconds: so is the moment, so that an offline
    // processor idles for exactly the time between two collections.
    const int64_t now = WholeMilliseconds(ClockTime100ns(CLOCK_MONOTONIC));
    if (valueName == kProcessorValue) {
      const ProcStatText text = source_();
      if (text.Error != 0) return CodeOf(text.Error);
      std::optional<ProcStat> stat = ParseProcStat(text.Text);
      if (!stat) return kErrorInvalidData;
      description.Objects.push_back(processors_.Object(*stat, now));
    }
    description.CollectionTime = clockToDate_ + now;
    const std::vector<uint8_t> block = BuildPerfData(description);
    if (block.size() > buffer.size()) {
      size = static_cast<uint32_t>(block.size());
      return kErrorMoreData;
    }
    std::copy(block.begin(), block.end(), buffer.begin());
    size = static_cast<uint32_t>(block.size());
    return kErrorSuccess;
  }

  Ref<IDynDataKey> OpenDynDataKey(std::string_view, uint32_t) override { return {}; }

  std::string ErrorText(int32_t code) override {
    if (code == kErrorInvalidData) return std::string(kMalformedWords);
    for (const SourceFailure& f : kSourceFailures)
      if (f.Code == code) return std::strerror(f.Errno);
    return {};
  }

 private:
  ProcStatSource source_;
  StableProcessors processors_;
  int64_t clockToDate_;
};

}  // namespace

Ref<IPerformanceRegistry> MakeLinuxPerformanceRegistry(ProcStatSource source) {
  return Make<IPerformanceRegistry, TLinuxPerformanceRegistry>(std::move(source));
}

template <>
Ref<IPerformanceRegistry> MakeSystemService<IPerformanceRegistry>() {
  return MakeLinuxPerformanceRegistry(ReadProcStatText);
}

}  // namespace zelvo::platform
