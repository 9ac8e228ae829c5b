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
  std::vector<ProcStatCpu> Cpus;  // the online processors, in the order the file lists them
};

// Empty when the text has no "cpu" summary line or a processor line does not parse.
std::optional<ProcStat> ParseProcStat(std::string_view text);
// The same into `stat`, whose lines are reused from one reading to the next; false where the
// above is empty.
bool ParseProcStat(std::string_view text, ProcStat& stat);

// The text of /proc/stat, or the system's error number when it could not be read.
struct ProcStatText {
  std::string Text;
  int Error = 0;
};

// Reads /proc/stat, at most 16 MiB of it: the file grows with processors and interrupts, never
// that far.
ProcStatText ReadProcStatText();

// Reads and parses /proc/stat; empty when it cannot be read or parsed.
std::optional<ProcStat> ReadProcStat();

// Clock ticks per second of the figures.
uint64_t ProcStatTicksPerSecond();

}  // namespace zelvo::platform
