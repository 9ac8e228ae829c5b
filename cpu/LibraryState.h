#pragma once
// What the library looked up at initialisation, for its own parts. Each call initialises first.

#include "platform/CpuHost.h"

namespace kelcpu {

// The affinity entry; empty when the system has none.
const zelvo::platform::AffinitySetter& AffinitySetterEntry();

// More than one processor: only then does CPUID need pinning.
bool IsMultiProcessorMachine();

}  // namespace kelcpu
