#pragma once
// A machine replayed from a dump, in place of the real one while the report runs.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/simulated/SimulatedCpus.h"

namespace cpuinfo {

class SimulatedMachine {
 public:
  // clockMhz: the time-stamp counter's rate; 0 keeps the real clock.
  SimulatedMachine(std::vector<zelvo::platform::CpuidTable> processors, uint32_t clockMhz);

 private:
  zelvo::platform::ScopedService<zelvo::platform::ICpuHost> cpus_;
  std::optional<zelvo::platform::ScopedService<zelvo::platform::IClock>> clock_;
};

}  // namespace cpuinfo
