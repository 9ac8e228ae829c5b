#pragma once
// The library's start and end: the affinity setter is looked up once, before the first CPUID.

#include "platform/CpuHost.h"

namespace kelcpu {

// Runs once per process; later calls do nothing until KelCpuFinalise.
void KelCpuInitialise();
void KelCpuFinalise();

// Initialises and finalises for the lifetime of a scope (a program's main).
class TKelCpuLibrary {
 public:
  TKelCpuLibrary() { KelCpuInitialise(); }
  ~TKelCpuLibrary() { KelCpuFinalise(); }
  TKelCpuLibrary(const TKelCpuLibrary&) = delete;
  TKelCpuLibrary& operator=(const TKelCpuLibrary&) = delete;
};

// The affinity entry found at initialisation; empty when the system has none.
const zelvo::platform::AffinitySetter& AffinitySetterEntry();

// For a process that has put other processors in place (a dump replay, a test): looks the
// affinity setter up again and builds the facade anew on its next use.
void KelCpuReload();

}  // namespace kelcpu
