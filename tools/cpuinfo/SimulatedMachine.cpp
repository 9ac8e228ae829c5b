/*
 * Constructing the machine replaces the real processors, and the clock when a rate is given, with
 * simulated services for the object's lifetime.
 */
#include "SimulatedMachine.h"

#include "cpu/KelCpuLibrary.h"
#include "platform/simulated/SimulatedClock.h"

namespace cpuinfo {

SimulatedMachine::SimulatedMachine(std::vector<zelvo::platform::CpuidTable> processors, uint32_t clockMhz)
    : cpus_(zelvo::Make<zelvo::platform::ICpuHost, zelvo::platform::TSimulatedCpus>(std::move(processors))) {
  if (clockMhz) clock_.emplace(zelvo::Make<zelvo::platform::IClock, zelvo::platform::TSimulatedClock>(clockMhz));
  // Runs after both services are installed, so the library's instance is rebuilt against the
  // replayed processors.
  kelcpu::KelCpuReload();
}

}  // namespace cpuinfo
