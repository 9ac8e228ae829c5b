#pragma once
// A machine replayed from a dump, in place of the real one while the report runs.

#include <cstdint>
#include <vector>

#include "cpu/KelCpuLibrary.h"
#include "platform/SimulatedCpus.h"

namespace cpuinfo {

class SimulatedMachine {
 public:
  // clockMhz: the time-stamp counter's rate; 0 keeps the real clock.
  SimulatedMachine(std::vector<zelvo::platform::CpuidTable> processors, uint32_t clockMhz);
  ~SimulatedMachine();

 private:
  zelvo::platform::ScopedService<zelvo::platform::ICpuHost> cpus_;
};

}  // namespace cpuinfo
