// The report on the real processors: every leaf read once and decoded as a dump is, against
// every query asking the processors.

#include <benchmark/benchmark.h>

#include "cpu/KelCpuLibrary.h"
#include "platform/simulated/CpuidDump.h"
#include "tools/cpuinfo/Report.h"
#include "tools/cpuinfo/SimulatedMachine.h"

namespace {

constexpr cpuinfo::ReportOptions kJsonReport{.json = true, .speed = false, .load = false};

// Every leaf of every processor, one pinning a processor.
void BM_CaptureCpuidTables(benchmark::State& state) {
  size_t leaves = 0, processors = 0;
  for (auto _ : state) {
    auto tables = zelvo::platform::CaptureCpuidTables(zelvo::platform::CpuHost());
    processors = tables.size();
    leaves = 0;
    for (const auto& t : tables) leaves += t.size();
    benchmark::DoNotOptimize(tables);
  }
  state.SetLabel(std::to_string(processors) + " processors, " + std::to_string(leaves) + " leaves");
}
BENCHMARK(BM_CaptureCpuidTables)->Unit(benchmark::kMicrosecond);

// The JSON report without speed and load, as zelvo-cpuinfo makes it: the capture, then the
// library answering from it.
void BM_ReportFromCapture(benchmark::State& state) {
  for (auto _ : state) {
    cpuinfo::SimulatedMachine machine(zelvo::platform::CaptureCpuidTables(zelvo::platform::CpuHost()), 0);
    kelcpu::TKelCpuLibrary library;
    benchmark::DoNotOptimize(cpuinfo::MakeReport(kJsonReport));
  }
}
BENCHMARK(BM_ReportFromCapture)->Unit(benchmark::kMicrosecond);

// The same report as zelvo-cpuinfo --direct makes it.
void BM_ReportDirect(benchmark::State& state) {
  kelcpu::KelCpuReload();
  for (auto _ : state) {
    kelcpu::TKelCpuLibrary library;
    benchmark::DoNotOptimize(cpuinfo::MakeReport(kJsonReport));
  }
}
BENCHMARK(BM_ReportDirect)->Unit(benchmark::kMillisecond);

}  // namespace
