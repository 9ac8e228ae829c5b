#pragma once
// The processor times of /proc/stat, in clock ticks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::platform {

struct ProcStatCpu {
  std::string Name;  // "cpu" for the sum, "cpu0", "cpu1", ... for each processor
  uint64_t User = 0, Nice = 0, System = 0, Idle = 0, IoWait = 0, Irq = 0, SoftIrq = 0, Steal = 0;

  // A processor waiting for I/O runs nothing: that time counts as idle.
  uint64_t IdleTicks() const { return Idle + IoWait; }
  uint64_t TotalTicks() const { return User + Nice + System + Idle + IoWait + Irq + SoftIrq + Steal; }
};

struct ProcStat {
  ProcStatCpu All;
  std::vector<ProcStatCpu> Cpus;  // in the order the file lists them
};

// Empty when the text has no "cpu" line.
std::optional<ProcStat> ParseProcStat(std::string_view text);

// Reads /proc/stat; empty when it cannot be read or parsed.
std::optional<ProcStat> ReadProcStat();

// Clock ticks per second of the figures.
uint64_t ProcStatTicksPerSecond();

}  // namespace zelvo::platform
