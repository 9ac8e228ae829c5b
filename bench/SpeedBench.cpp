#include <benchmark/benchmark.h>

#include "cpu/KelCpu.h"
#include "cpu/MhzNormalisation.h"
#include "cpu/ModelRating.h"
#include "cpu/ProcessorSpeedInformation.h"
#include "cpu/tables/VendorTable.h"

namespace {

// Every rest of a hundred, so that each position in the fraction table is reached.
void BM_NormaliseMhz(benchmark::State& state) {
  uint32_t mhz = 1000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kelcpu::NormaliseMhz(mhz));
    mhz = mhz == 1099 ? 1000 : mhz + 1;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NormaliseMhz);

// The last row of the 512 KB table: the longest walk, plus the text lookup.
void BM_ModelRatingFor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kelcpu::ModelRatingFor(kelcpu::VendorAmd, 2200, 512 * 1024));
}
BENCHMARK(BM_ModelRatingFor);

// One measurement as a caller sees it: the 200 ms interval plus starting and joining the worker.
void BM_SpeedMeasurement(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(kelcpu::KelCpuInstance().Processor(0)->Speed());
}
BENCHMARK(BM_SpeedMeasurement)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
