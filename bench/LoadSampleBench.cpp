// The cost of one load sample: building the processor object from /proc/stat and walking it, and
// the walk alone over a large simulated machine.

#include <benchmark/benchmark.h>

#include "cpuload/LoadSampler.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/simulated/SimulatedPerformanceRegistry.h"

namespace {

using namespace zelvo::platform;
using zelvo::Ref;

// Samples whatever registry the platform provides, for as long as the sampler module is alive.
void BM_TakeLoadSampleThisMachine(benchmark::State& state) {
  kelcpu::TLoadSamplerModule sampler;
  for (auto _ : state) kelcpu::TakeLoadSample();
}
BENCHMARK(BM_TakeLoadSampleThisMachine);

// A simulated machine of range(0) processors named "0", "1" and so on, plus a "_Total" entry, all
// in one block the registry hands out.
void BM_TakeLoadSampleSimulated(benchmark::State& state) {
  std::vector<ProcessorTimes> processors;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const std::string name = std::to_string(i);
    // The decimal name is widened to UTF-16 one character at a time.
    processors.push_back({std::u16string(name.begin(), name.end()), i, 0, 0});
  }
  processors.push_back({u"_Total", 0, 0, 0});
  Ref<TSimulatedPerformanceRegistry> registry(new TSimulatedPerformanceRegistry);
  registry->PushBlock(BuildPerfData({126988992000000000, u"BENCH", {ProcessorObject(processors)}}));
  ScopedService<IPerformanceRegistry> slot(registry);
  kelcpu::LoadSamplerFinalise();
  {
    // The inner block destroys the sampler before the registry slot goes out of scope.
    kelcpu::TLoadSamplerModule sampler;
    for (auto _ : state) kelcpu::TakeLoadSample();
    // The label is the last buffer size offered to the registry; back() needs at least one sample
    // to have run.
    state.SetLabel(std::to_string(registry->OfferedSizes().back()) + " byte buffer");
  }
}
BENCHMARK(BM_TakeLoadSampleSimulated)->Arg(2)->Arg(64)->Arg(256);

}  // namespace
