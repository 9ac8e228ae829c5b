// The cost of one CPUID leaf read through the library, on the real processors.

#include <benchmark/benchmark.h>

#include "cpu/Cpuid.h"
#include "cpu/KelCpu40.h"

namespace {

// Pinned when the machine has more than one processor: four affinity changes and two yields.
void BM_CpuidConstruction(benchmark::State& state) {
  kelcpu::TKelCpuLibrary library;
  for (auto _ : state) benchmark::DoNotOptimize(kelcpu::Cpuid(0, 1)->Eax()->Value());
  state.SetLabel(kelcpu::KelCpuInstance().IsMultiProcessor() ? "pinned" : "not pinned");
}
BENCHMARK(BM_CpuidConstruction);

// The same read without pinning: the CPUID instruction and the range check alone.
void BM_CpuidUnpinned(benchmark::State& state) {
  for (auto _ : state) {
    kelcpu::TCpuidRegisters r;
    if (kelcpu::IsCpuidLeafSupported(1)) kelcpu::ExecuteCpuid(1, 1, r);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CpuidUnpinned);

}  // namespace
