// Hands the usage sampler arbitrary performance-data blocks, two samples per input: the first two
// bytes give the length of the first block (little-endian), the rest is the second. An input too
// short for that is answered as both samples. The sampler may refuse a block with its error; it
// must never read outside what it was given.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "cpu/ProcessorUsage.h"
#include "cpuload/LoadSampler.h"
#include "platform/simulated/SimulatedPerformanceRegistry.h"

namespace {

using zelvo::Ref;
using zelvo::platform::IPerformanceRegistry;
using zelvo::platform::ScopedService;
using zelvo::platform::TSimulatedPerformanceRegistry;

void Sample() {
  try {
    kelcpu::TakeLoadSample();
  } catch (const std::runtime_error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> first(data, data + size);
  std::vector<uint8_t> second = first;
  if (size >= 2) {
    const size_t split = 2 + (size_t{data[0]} | size_t{data[1]} << 8) % (size - 1);
    first.assign(data + 2, data + split);
    second.assign(data + split, data + size);
  }
  Ref<TSimulatedPerformanceRegistry> registry(new TSimulatedPerformanceRegistry);
  ScopedService<IPerformanceRegistry> slot(registry);
  registry->PushBlock(std::move(first));
  registry->PushBlock(std::move(second));

  kelcpu::LoadSamplerFinalise();
  kelcpu::LoadSamplerInitialise();
  Sample();
  Sample();
  const int32_t count = kelcpu::LoadInstanceCount();
  for (int32_t i = -1; i <= count; ++i) {
    try {
      kelcpu::LoadPercentOf(kelcpu::ProcessorLoadFraction(i));
    } catch (const std::runtime_error&) {
    }
  }
  kelcpu::LoadSamplerFinalise();
  return 0;
}
