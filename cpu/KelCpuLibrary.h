#pragma once
// The library's start and end: the affinity setter and whether the machine has more than one
// processor are looked up once, before the first CPUID.

namespace kelcpu {

// Runs once per process; later calls do nothing until KelCpuFinalise.
void KelCpuInitialise();
void KelCpuFinalise();

// For a process that has put other processors in place (a dump replay, a test): finalises and
// looks everything up again.
void KelCpuReload();

// Initialises and finalises for the lifetime of a scope (a program's main).
class TKelCpuLibrary {
 public:
  TKelCpuLibrary() { KelCpuInitialise(); }
  ~TKelCpuLibrary() { KelCpuFinalise(); }
  TKelCpuLibrary(const TKelCpuLibrary&) = delete;
  TKelCpuLibrary& operator=(const TKelCpuLibrary&) = delete;
};

}  // namespace kelcpu
