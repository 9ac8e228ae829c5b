// How the report's cost grows with the processors: zelvo-cpuinfo --dump --json on machines of 16,
// 256 and 1,024 processors, and the parts of it that are the platform's alone. The machines are
// a two-socket EPYC 9654's dump (384 processors), cut short or repeated as further sockets.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cpu/KelCpuLibrary.h"
#include "platform/simulated/CpuidDump.h"
#include "tools/cpuinfo/Report.h"
#include "tools/cpuinfo/SimulatedMachine.h"

namespace {

using zelvo::platform::CpuidTable;

constexpr cpuinfo::ReportOptions kJsonReport{.json = true, .speed = false, .load = false, .replay = true};
constexpr uint32_t kSocketStride = 512;  // APIC ids a repeated pair of sockets moves up by

// The first n processors of the template, repeated with APIC ids beyond the template's sockets.
std::vector<CpuidTable> Machine(uint32_t n) {
  static const std::vector<CpuidTable> server =
      zelvo::platform::ReadCpuidDump(ZELVO_DUMPS_DIR "/pending/amd-epyc-9654-96-core-processor-dual.txt");
  std::vector<CpuidTable> tables;
  for (uint32_t p = 0; p < n; ++p) {
    CpuidTable t = server[p % server.size()];
    const auto offset = static_cast<uint32_t>(p / server.size()) * kSocketStride;
    // Leaf 1 holds the APIC id's low 8 bits, which the stride leaves as they are.
    for (uint32_t sub = 0; sub < 2; ++sub) t[{0xB, sub}].Edx += offset;
    t[0x8000001Eu].Eax += offset;
    tables.push_back(std::move(t));
  }
  return tables;
}

std::string DumpText(uint32_t n) {
  std::ostringstream out;
  zelvo::platform::WriteCpuidDump(out, Machine(n));
  return out.str();
}

// The whole report as zelvo-cpuinfo --dump FILE --json --no-speed --no-load makes it: the dump
// read, the machine replayed, every section decoded.
void BM_ReportOfADump(benchmark::State& state) {
  const auto n = static_cast<uint32_t>(state.range(0));
  const std::string text = DumpText(n);
  for (auto _ : state) {
    cpuinfo::SimulatedMachine machine(zelvo::platform::ParseCpuidDump(text, "server.txt"), 0);
    kelcpu::TKelCpuLibrary library;
    benchmark::DoNotOptimize(cpuinfo::MakeReport(kJsonReport));
  }
  state.SetLabel(std::to_string(text.size() >> 10) + " KiB of dump");
}
BENCHMARK(BM_ReportOfADump)->Arg(16)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The dump read alone.
void BM_ReadADump(benchmark::State& state) {
  const std::string text = DumpText(static_cast<uint32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(zelvo::platform::ParseCpuidDump(text, "server.txt"));
}
BENCHMARK(BM_ReadADump)->Arg(16)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// Every leaf of every simulated processor, each under its own pinning: the simulated machine's
// CPUID and affinity calls alone.
void BM_CaptureASimulatedMachine(benchmark::State& state) {
  auto host = zelvo::Make<zelvo::platform::TSimulatedCpus, zelvo::platform::TSimulatedCpus>(
      Machine(static_cast<uint32_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(zelvo::platform::CaptureCpuidTables(*host));
  state.SetLabel(std::to_string(host->CpuidCalls() / state.iterations()) + " CPUIDs");
}
BENCHMARK(BM_CaptureASimulatedMachine)->Arg(16)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
