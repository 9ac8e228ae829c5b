#include "SimulatedMachine.h"

namespace cpuinfo {

SimulatedMachine::SimulatedMachine(std::vector<zelvo::platform::CpuidTable> processors, uint32_t)
    : cpus_(zelvo::Make<zelvo::platform::ICpuHost, zelvo::platform::TSimulatedCpus>(std::move(processors))) {
  kelcpu::KelCpuReload();
}

SimulatedMachine::~SimulatedMachine() = default;

}  // namespace cpuinfo
