// The performance data of this system: the processor object built from /proc/stat, stamped with
// the monotonic clock. Linux answers as the NT family does, so the sampler takes that path; there
// are no 9x statistics keys.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/linux/LinuxPerformanceRegistry.h"

#include "platform/SystemHost.h"
#include "platform/linux/ProcStatFile.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/perfdata/PerfDataLayout.h"
#include "platform/perfdata/SystemTimeConversion.h"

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

// Where the text of /proc/stat comes from at each reading; the text holds until the next one.
using ProcStatReading = ProcStatFile::Reading;
using ProcStatReader = std::function<ProcStatReading()>;

// The processors the first reading listed, one instance each for the whole run, named by their
// numbers, then "_Total" with their average. The kernel lists only the processors online at each
// reading: one that has gone offline counts as idle for the time it is away, and one that comes
// back goes on from where its counters stood, so no counter ever runs backwards.
//
// Each instance knows its line's place in the reading. The places are found again only when the
// lines are not the ones the last reading had (a processor went offline or came back), so a
// reading costs the same per processor at any count.
class StableProcessors {
 public:
  struct Times {
    int64_t Idle = 0, User = 0, Privileged = 0;
  };

  void Update(const ProcStat& stat, int64_t now) {
    if (!started_) Start(stat, now);
    if (!SameLines(stat)) FindLines(stat);
    for (Instance& i : instances_) {
      if (i.Line == kNoLine) {
        i.Offline(now);
      } else {
        i.Online(Raw(stat.Cpus[i.Line]), now);
      }
    }
  }

  // The processor object of the counters as they stand.
  PerfObjectDescription Object() const {
    std::vector<ProcessorTimes> times;
    times.reserve(instances_.size() + 1);  // and the total
    for (const Instance& i : instances_) times.push_back({i.Label, i.Shown.Idle, i.Shown.User, i.Shown.Privileged});
    return ProcessorObjectWithTotal(std::move(times));
  }

  // Hands each instance's counters to `put` in the object's order, the total last: the average
  // as ProcessorObjectWithTotal takes it.
  template <class Put>
  void ForEachInstanceTimes(Put put) const {
    Times total;
    for (const Instance& i : instances_) {
      put(i.Shown);
      total.Idle += i.Shown.Idle;
      total.User += i.Shown.User;
      total.Privileged += i.Shown.Privileged;
    }
    if (const int64_t n = static_cast<int64_t>(instances_.size())) {
      total.Idle /= n;
      total.User /= n;
      total.Privileged /= n;
    }
    put(total);
  }

 private:
  static constexpr size_t kNoLine = static_cast<size_t>(-1);

  struct Instance {
    std::string Name;
    std::u16string Label;  // the instance name: the processor's number
    Times Shown;           // the counters as last reported
    Times Offset;          // added to the kernel's counters since the processor last came back
    bool Away = false;
    int64_t SeenAt = 0;     // when the counters were last brought up to date
    size_t Line = kNoLine;  // its place among the processor lines of the reading, if listed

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

  Times Raw(const ProcStatCpu& c) const {
    auto to100ns = [hz = hz_](uint64_t ticks) { return static_cast<int64_t>(ticks * kHundredNsPerSecond / hz); };
    return {to100ns(c.IdleTicks()), to100ns(c.User + c.Nice), to100ns(c.System + c.Irq + c.SoftIrq)};
  }

  void Start(const ProcStat& stat, int64_t now) {
    for (const ProcStatCpu& c : stat.Cpus)
      instances_.push_back({c.Name, Widen(std::string_view(c.Name).substr(3)), Raw(c), {}, false, now});
    started_ = true;
  }

  bool SameLines(const ProcStat& stat) const {
    if (stat.Cpus.size() != lines_.size()) return false;
    for (size_t i = 0; i < lines_.size(); ++i)
      if (stat.Cpus[i].Name != lines_[i]) return false;
    return true;
  }

  // Each instance takes the first line of its name, as a search from the top would find it.
  void FindLines(const ProcStat& stat) {
    std::unordered_map<std::string_view, size_t> first;
    first.reserve(stat.Cpus.size());
    lines_.clear();
    for (size_t i = 0; i < stat.Cpus.size(); ++i) {
      first.try_emplace(stat.Cpus[i].Name, i);
      lines_.push_back(stat.Cpus[i].Name);
    }
    for (Instance& i : instances_) {
      const auto at = first.find(i.Name);
      i.Line = at == first.end() ? kNoLine : at->second;
    }
  }

  const uint64_t hz_ = ProcStatTicksPerSecond();
  bool started_ = false;
  std::vector<Instance> instances_;
  std::vector<std::string> lines_;  // the processor lines' names when their places were found
};

// The answer with the processor object. Its layout holds for the run, since the instances do: it
// is laid out once (again only if the host name changes), and each reading after that writes
// into it only what changes, the collection time and the counters.
class ProcessorAnswer {
 public:
  const std::vector<uint8_t>& Block() const { return block_; }

  void Write(const std::u16string& systemName, int64_t time, const StableProcessors& processors) {
    if (block_.empty() || systemName != systemName_) {
      Layout(systemName, time, processors);
      return;
    }
    PERF_DATA_BLOCK header{};
    PERF_OBJECT_TYPE object{};
    ReadRecord(block_, 0, header);
    ReadRecord(block_, places_.Object, object);
    header.SystemTime = FileTimeToSystemTime(time);
    header.PerfTime = header.PerfTime100nSec = object.PerfTime = time;
    Put(0, header);
    Put(places_.Object, object);
    size_t instance = 0;
    processors.ForEachInstanceTimes([&](const StableProcessors::Times& t) {
      const uint32_t at = places_.CounterBlocks[instance++];
      Put(at + counterOffsets_[0], t.Idle);
      Put(at + counterOffsets_[1], t.User);
      Put(at + counterOffsets_[2], t.Privileged);
    });
  }

 private:
  void Layout(const std::u16string& systemName, int64_t time, const StableProcessors& processors) {
    std::vector<PerfObjectPlaces> places;
    block_ = BuildPerfData({time, systemName, {processors.Object()}}, &places);
    places_ = std::move(places.front());
    for (size_t i = 0; i < std::size(counterOffsets_); ++i) {
      PERF_COUNTER_DEFINITION counter{};
      ReadRecord(block_, places_.Counters.at(i), counter);
      counterOffsets_[i] = counter.CounterOffset;
    }
    systemName_ = systemName;
  }

  template <class T>
  void Put(uint64_t at, const T& value) {
    std::memcpy(block_.data() + at, &value, sizeof value);
  }

  std::vector<uint8_t> block_;
  std::u16string systemName_;
  PerfObjectPlaces places_;
  uint32_t counterOffsets_[3] = {};  // idle, user and privileged time, as the object orders them
};

class TLinuxPerformanceRegistry final : public TInterfacedObject<IPerformanceRegistry> {
 public:
  // Collection times run on the monotonic clock, set once to the date, so that they never jump and
  // still read as a date: the first load, measured against zero, comes out near 100 as on NT.
  explicit TLinuxPerformanceRegistry(ProcStatReader reader)
      : reader_(std::move(reader)),
        clockToDate_(
            WholeMilliseconds(kUnixEpochAs1601 + ClockTime100ns(CLOCK_REALTIME) - ClockTime100ns(CLOCK_MONOTONIC))) {}

  int32_t QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer, uint32_t& size) override {
    // One reading of the clock serves the collection time and the time offline processors idle.
    // The collection time is kept in whole milliseconds: so is the moment, so that an offline
    // processor idles for exactly the time between two collections.
    const int64_t now = WholeMilliseconds(ClockTime100ns(CLOCK_MONOTONIC));
    if (valueName != kProcessorValue) return Answer(BuildPerfData({clockToDate_ + now, HostName(), {}}), buffer, size);
    // A caller told that its buffer was too small asks again at once with a larger one: it gets
    // the answer it was refused, not another reading of /proc/stat.
    if (!refused_ || now - refusedAt_ > kRefusedKeptFor) {
      const ProcStatReading text = reader_();
      if (text.Error != 0) return CodeOf(text.Error);
      if (!ParseProcStat(text.Text, stat_)) return kErrorInvalidData;
      processors_.Update(stat_, now);
      answer_.Write(HostName(), clockToDate_ + now, processors_);
      refusedAt_ = now;
    }
    const int32_t code = Answer(answer_.Block(), buffer, size);
    refused_ = code == kErrorMoreData;
    return code;
  }

  Ref<IDynDataKey> OpenDynDataKey(std::string_view, uint32_t) override { return {}; }

  std::string ErrorText(int32_t code) override {
    if (code == kErrorInvalidData) return std::string(kMalformedWords);
    for (const SourceFailure& f : kSourceFailures)
      if (f.Code == code) return std::strerror(f.Errno);
    return {};
  }

 private:
  static constexpr int64_t kRefusedKeptFor = kHundredNsPerSecond;

  static int32_t Answer(const std::vector<uint8_t>& block, std::span<uint8_t> buffer, uint32_t& size) {
    size = static_cast<uint32_t>(block.size());
    if (block.size() > buffer.size()) return kErrorMoreData;
    std::copy(block.begin(), block.end(), buffer.begin());
    return kErrorSuccess;
  }

  ProcStatReader reader_;
  ProcStat stat_;  // the last reading, its room kept for the next
  StableProcessors processors_;
  ProcessorAnswer answer_;
  bool refused_ = false;  // the last answer did not fit
  int64_t refusedAt_ = 0;
  int64_t clockToDate_;
};

}  // namespace

Ref<IPerformanceRegistry> MakeLinuxPerformanceRegistry(ProcStatSource source) {
  // The text of the last reading, which the view handed on points into.
  auto reader = [source = std::move(source), last = ProcStatText{}]() mutable {
    last = source();
    return ProcStatReading{last.Text, last.Error};
  };
  return Make<IPerformanceRegistry, TLinuxPerformanceRegistry>(std::move(reader));
}

Ref<IPerformanceRegistry> MakeLinuxPerformanceRegistry(const std::string& procStatPath) {
  auto file = std::make_shared<ProcStatFile>(procStatPath);
  return Make<IPerformanceRegistry, TLinuxPerformanceRegistry>([file] { return file->Read(); });
}

template <>
Ref<IPerformanceRegistry> MakeSystemService<IPerformanceRegistry>() {
  return MakeLinuxPerformanceRegistry(std::string("/proc/stat"));
}

}  // namespace zelvo::platform
