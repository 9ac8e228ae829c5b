// Keeps processor 1 busy with a spinning thread pinned to it and prints, for processors 0 and 1 in
// turn, ProcessorLoadPercent beside the load /proc/stat gives for the same interval. Exits with 1
// when the two sources differ by more than 3 points, or the machine has fewer than two processors.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "cpu/KelCpu.h"
#include "cpuload/LoadSampler.h"
#include "platform/CpuHost.h"
#include "platform/linux/ProcStat.h"

namespace {

using zelvo::platform::ProcStat;

constexpr int kRounds = 3;
constexpr auto kInterval = std::chrono::seconds(1);
constexpr double kTolerance = 3.0;

ProcStat ReadOrExit() {
  auto stat = zelvo::platform::ReadProcStat();
  if (!stat) {
    std::fprintf(stderr, "load_check: /proc/stat cannot be read\n");
    std::exit(2);
  }
  return *stat;
}

double ProcStatPercent(const ProcStat& before, const ProcStat& after, size_t cpu) {
  const double idle = static_cast<double>(after.Cpus[cpu].IdleTicks() - before.Cpus[cpu].IdleTicks());
  const double total = static_cast<double>(after.Cpus[cpu].TotalTicks() - before.Cpus[cpu].TotalTicks());
  return total > 0 ? 100.0 * (1.0 - idle / total) : 0.0;
}

}  // namespace

int main() {
  kelcpu::TLoadSamplerModule sampler;
  if (zelvo::platform::CpuHost().ProcessorCount() < 2) {
    std::fprintf(stderr, "load_check: needs two processors\n");
    return 1;
  }

  std::atomic<bool> stop{false};
  std::thread spinner([&stop] {
    zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
    auto pin = host.LookupAffinitySetter("KERNEL32.DLL", "SetProcessAffinityMask");
    if (pin) pin(zelvo::platform::CpuSet::Of(host.ProcessorNumber(1)));  // pins this thread
    while (!stop.load(std::memory_order_relaxed)) {
    }
  });

  kelcpu::ProcessorLoadPercent(0);  // the first sample: compared against zeros
  std::printf("%-6s %-10s %-24s %-11s %s\n", "round", "processor", "ProcessorLoadPercent", "/proc/stat", "difference");
  bool agree = true;
  for (int round = 1; round <= kRounds; ++round) {
    for (uint8_t cpu = 0; cpu < 2; ++cpu) {
      const ProcStat before = ReadOrExit();
      std::this_thread::sleep_for(kInterval);
      const int32_t sampled = kelcpu::ProcessorLoadPercent(cpu);
      const ProcStat after = ReadOrExit();
      const double expected = ProcStatPercent(before, after, cpu);
      const double difference = sampled - expected;
      agree = agree && std::fabs(difference) <= kTolerance;
      std::printf("%-6d %-10d %-24d %-11.1f %+.1f\n", round, cpu, sampled, expected, difference);
    }
  }
  stop = true;
  spinner.join();
  std::printf("%s within %.0f points\n", agree ? "agree" : "DISAGREE", kTolerance);
  return agree ? 0 : 1;
}
