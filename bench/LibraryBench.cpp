// What the library's everyday queries cost on the real processors: nothing is cached, so each
// figure is one complete query as a caller makes it.

#include <benchmark/benchmark.h>

#include "cpu/KelCpu40.h"
#include "cpuload/LoadSampler.h"

namespace {

void BM_ProcessorName(benchmark::State& state) {
  kelcpu::TKelCpuLibrary library;
  for (auto _ : state) benchmark::DoNotOptimize(kelcpu::KelCpuInstance().Processor(0)->Name()->AsText());
}
BENCHMARK(BM_ProcessorName)->Unit(benchmark::kMicrosecond);

// Every bit the standard set knows, with its presence.
void BM_WholeFeatureSet(benchmark::State& state) {
  kelcpu::TKelCpuLibrary library;
  for (auto _ : state) {
    auto set = kelcpu::KelCpuInstance().Processor(0)->Features()->Standard();
    uint32_t present = 0;
    for (uint8_t bit = 0; bit < 32; ++bit) present += set->ByBit(bit)->Present()->Value() ? 1 : 0;
    benchmark::DoNotOptimize(present);
  }
}
BENCHMARK(BM_WholeFeatureSet)->Unit(benchmark::kMicrosecond);

// The level-2 cache: its size, line size and associativity.
void BM_CacheSource(benchmark::State& state) {
  kelcpu::TKelCpuLibrary library;
  for (auto _ : state) {
    auto l2 = kelcpu::KelCpuInstance().Processor(0)->Cache()->Level2();
    benchmark::DoNotOptimize(l2->Size()->Value() + l2->LineSize()->Value() + l2->Associativity()->Encoding()->Value());
  }
}
BENCHMARK(BM_CacheSource)->Unit(benchmark::kMicrosecond);

void BM_ProcessorLoadPercent(benchmark::State& state) {
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  for (auto _ : state) benchmark::DoNotOptimize(kelcpu::ProcessorLoadPercent(0));
}
BENCHMARK(BM_ProcessorLoadPercent)->Unit(benchmark::kMicrosecond);

}  // namespace
