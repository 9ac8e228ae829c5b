#pragma once
// A simulated machine for the usage sampler: its performance data scripted sample by sample, the
// sampler started afresh on the way in and finalised on the way out. The sampler reads the
// system's version only when it starts, so the machine's host is in place only then: a test that
// puts a system host of its own in place (memory figures) keeps it.

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "cpuload/LoadSampler.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/simulated/SimulatedPerformanceRegistry.h"
#include "platform/simulated/SimulatedSystemHost.h"
#include "support/Machines.h"

namespace zelvo::testing {

using platform::PerfDataDescription;
using platform::PerfObjectPlaces;
using platform::ProcessorTimes;
using platform::TSimulatedPerformanceRegistry;
using platform::TSimulatedSystemHost;

constexpr platform::OsVersion kWindowsXp = TSimulatedSystemHost::kWindowsXp;
constexpr platform::OsVersion kWindows98 = TSimulatedSystemHost::kWindows98;

constexpr int64_t kSecond = 10'000'000;                 // in 100-ns units
constexpr int64_t kJune2003 = 126'988'992'000'000'000;  // 2003-06-01 00:00, a collection time

// The processor object alone, one instance per idle counter, the last one named "_Total".
inline std::vector<uint8_t> ProcessorBlock(int64_t time, const std::vector<int64_t>& idle,
                                           std::vector<PerfObjectPlaces>* places = nullptr) {
  std::vector<ProcessorTimes> times;
  for (size_t i = 0; i < idle.size(); ++i) {
    const std::string name = i + 1 == idle.size() ? "_Total" : std::to_string(i);
    times.push_back({std::u16string(name.begin(), name.end()), idle[i], 0, 0});
  }
  return platform::BuildPerfData(PerfDataDescription{time, u"SIMULATED", {platform::ProcessorObject(times)}}, places);
}

template <class T>
void Poke(std::vector<uint8_t>& block, uint64_t offset, T value) {
  std::memcpy(block.data() + offset, &value, sizeof value);
}

class SamplerMachine {
 public:
  explicit SamplerMachine(platform::OsVersion version = kWindowsXp)
      : registry_(new TSimulatedPerformanceRegistry(version.PlatformId)),
        host_(new TSimulatedSystemHost),
        slot_(registry_) {
    host_->version = version;
    Restart();
  }
  ~SamplerMachine() { kelcpu::LoadSamplerFinalise(); }
  TSimulatedPerformanceRegistry& Registry() { return *registry_; }
  TSimulatedSystemHost& Host() { return *host_; }

  void Restart() {
    platform::ScopedService<platform::ISystemHost> host(host_);
    kelcpu::LoadSamplerFinalise();
    kelcpu::LoadSamplerInitialise();
  }

 private:
  Ref<TSimulatedPerformanceRegistry> registry_;
  Ref<TSimulatedSystemHost> host_;
  platform::ScopedService<platform::IPerformanceRegistry> slot_;
};

// The sampler's machine with one simulated processor behind the library's facade, for the tests
// that read the load through it (ProcessorLoadPercent, KelCpuInstance).
class LoadMachine : public SamplerMachine {
 public:
  explicit LoadMachine(platform::OsVersion version = kWindowsXp) : SamplerMachine(version) {}

 private:
  static CpuidTable OneProcessor() {
    CpuidTable t;
    t[0] = VendorLeaf(1, "GenuineIntel");
    return t;
  }
  MachineScope processors_{{OneProcessor()}};
};

// The message of the error `action` raises, or "(no error)".
template <class F>
std::string ErrorOf(F action) {
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace zelvo::testing
