/*
 * Returns the scripted memory status, then drifts available physical memory for the next read.
 */
#include "platform/simulated/SimulatedSystemHost.h"

namespace zelvo::platform {

MemoryStatus TSimulatedSystemHost::Memory() {
  const MemoryStatus read = memory;
  memory.AvailPhys += static_cast<uint64_t>(availDriftPerRead);
  return read;
}

}  // namespace zelvo::platform
