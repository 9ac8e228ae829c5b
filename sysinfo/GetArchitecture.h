#pragma once
// The processor facts, taken once when the program starts and never refreshed.

#include <cstdint>
#include <string>

#include "platform/SystemHost.h"

namespace zelvo::sysinfo {

struct ArchitectureSnapshot {
  std::string SystemArchitecture;  // empty for an architecture the table does not name
  std::string SystemProcessorType = "Unknown";
  int32_t SystemProcessorCount = 0;
};

ArchitectureSnapshot TakeArchitectureSnapshot(platform::ISystemHost& host);

// The program's snapshot: taken from the system host on the first call (made at start-up).
const ArchitectureSnapshot& GetArchitecture();

}  // namespace zelvo::sysinfo
