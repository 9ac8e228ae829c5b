// One refresh tick of the monitor on the real machine (load sample, six memory readings, texts,
// gauge and tray icon), drawn off screen; and one memory reading on its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/Unit1.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/LoadSampler.h"
#include "sysinfo/SystemInfo.h"

namespace {

void BM_RefreshTick(benchmark::State& state) {
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  zelvo::TForm1 form1;
  zelvo::CpuCount = 2;
  for (auto _ : state) {
    form1.Timer1Timer();
    QApplication::processEvents();  // the repaints the tick asked for
  }
}
BENCHMARK(BM_RefreshTick)->Unit(benchmark::kMicrosecond);

void BM_MemoryReading(benchmark::State& state) {
  zelvo::sysinfo::TSystemInfo info;
  for (auto _ : state) benchmark::DoNotOptimize(info.AvailPhysMemory());
}
BENCHMARK(BM_MemoryReading)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
