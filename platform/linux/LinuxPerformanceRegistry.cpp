// The performance data of this system: the processor object built from /proc/stat, stamped with
// the monotonic clock. Linux answers as the NT family does, so the sampler takes that path; there
// are no 9x statistics keys.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/PerformanceRegistry.h"
#include "platform/SystemHost.h"
#include "platform/linux/ProcStat.h"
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

std::u16string Widen(std::string_view s) { return std::u16string(s.begin(), s.end()); }

std::u16string HostName() { return Widen(Use<ISystemHost>().ComputerName().value_or("")); }

// One instance per processor, named by its number, then "_Total" with the processors' average.
PerfObjectDescription ProcessorObjectFromProcStat(const ProcStat& stat) {
  const uint64_t hz = ProcStatTicksPerSecond();
  auto to100ns = [hz](uint64_t ticks) { return static_cast<int64_t>(ticks * kHundredNsPerSecond / hz); };
  std::vector<ProcessorTimes> times;
  for (const ProcStatCpu& c : stat.Cpus)
    times.push_back({Widen(std::string_view(c.Name).substr(3)), to100ns(c.IdleTicks()), to100ns(c.User + c.Nice),
                     to100ns(c.System + c.Irq + c.SoftIrq)});
  return ProcessorObjectWithTotal(std::move(times));
}

class TLinuxPerformanceRegistry final : public TInterfacedObject<IPerformanceRegistry> {
 public:
  // Collection times run on the monotonic clock, set once to the date, so that they never jump and
  // still read as a date: the first load, measured against zero, comes out near 100 as on NT.
  TLinuxPerformanceRegistry()
      : clockToDate_(kUnixEpochAs1601 + ClockTime100ns(CLOCK_REALTIME) - ClockTime100ns(CLOCK_MONOTONIC)) {}

  bool GetVersionEx(OsVersionInfo& info) override {
    if (info.OSVersionInfoSize != sizeof(OsVersionInfo)) return false;
    // The kernel's version, under the NT family's platform code: Linux serves its processor
    // object the way the NT family does.
    const OsVersion version = Use<ISystemHost>().Version();
    info.MajorVersion = version.Major;
    info.MinorVersion = version.Minor;
    info.BuildNumber = version.Build;
    info.PlatformId = kVerPlatformWin32Nt;
    std::memset(info.CSDVersion, 0, sizeof info.CSDVersion);
    return true;
  }

  int32_t QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer, uint32_t& size) override {
    PerfDataDescription description;
    description.SystemName = HostName();
    if (valueName == kProcessorValue) {
      std::optional<ProcStat> stat = ReadProcStat();
      if (!stat) return kErrorFileNotFound;
      description.Objects.push_back(ProcessorObjectFromProcStat(*stat));
    }
    description.CollectionTime = clockToDate_ + ClockTime100ns(CLOCK_MONOTONIC);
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

 private:
  int64_t clockToDate_;
};

}  // namespace

template <>
Ref<IPerformanceRegistry> MakeSystemService<IPerformanceRegistry>() {
  return Make<IPerformanceRegistry, TLinuxPerformanceRegistry>();
}

}  // namespace zelvo::platform
