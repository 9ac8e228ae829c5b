// The load sample on Linux, the whole way: /proc/stat read and parsed, the processor object built
// and walked. The file is a synthetic one with as many processors as asked for, shaped like the
// kernel's (an interrupt line that grows with the processors included), so that no root and no
// large machine are needed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cpuload/LoadSampler.h"
#include "platform/linux/LinuxPerformanceRegistry.h"

namespace {

using namespace zelvo::platform;

// The kernel's figures for `processors` processors numbered from 0: ten counters a line, then an
// interrupt line with room for eight interrupts a processor and the lines after it.
std::string SyntheticProcStat(int64_t processors) {
  std::string text = "cpu  " + std::to_string(processors * 40000) + " 17 " + std::to_string(processors * 9000) + " " +
                     std::to_string(processors * 700000) + " 1201 0 2210 0 0 0\n";
  for (int64_t i = 0; i < processors; ++i)
    text += "cpu" + std::to_string(i) + " " + std::to_string(40000 + i) + " 0 " + std::to_string(9000 + i) + " " +
            std::to_string(700000 + i) + " 12 0 21 0 0 0\n";
  text += "intr 5123456";
  for (int64_t i = 0; i < 512 + 8 * processors; ++i) text += i % 7 == 0 ? " 1234" : " 0";
  text += "\nctxt 91234567\nbtime 1700000000\nprocesses 123456\nprocs_running 2\nprocs_blocked 0\n";
  text += "softirq 4123456 0 1234567 12 123456 1234 0 12 1234567 0 123456\n";
  return text;
}

// The text above in a file of its own, removed at the end.
class StatFile {
 public:
  explicit StatFile(int64_t processors)
      : path_(std::filesystem::temp_directory_path() /
              ("zelvo-bench-stat-" + std::to_string(::getpid()) + "-" + std::to_string(processors))) {
    std::ofstream(path_, std::ios::binary) << SyntheticProcStat(processors);
  }
  ~StatFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

void BM_LinuxLoadSample(benchmark::State& state) {
  const StatFile file(state.range(0));
  ScopedService<IPerformanceRegistry> slot(MakeLinuxPerformanceRegistry(file.Path()));
  kelcpu::LoadSamplerFinalise();
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TakeLoadSample();  // the first sample grows the buffer; the ticks after it are timed
  for (auto _ : state) kelcpu::TakeLoadSample();
  state.SetLabel(std::to_string(std::filesystem::file_size(file.Path())) + " bytes of /proc/stat");
}
BENCHMARK(BM_LinuxLoadSample)->Arg(2)->Arg(64)->Arg(256)->Arg(1024);

// The first sample of a run: the sample buffer grows from its first size until the answer fits.
void BM_LinuxFirstLoadSample(benchmark::State& state) {
  const StatFile file(state.range(0));
  for (auto _ : state) {
    ScopedService<IPerformanceRegistry> slot(MakeLinuxPerformanceRegistry(file.Path()));
    kelcpu::LoadSamplerFinalise();
    kelcpu::TLoadSamplerModule sampler;
    kelcpu::TakeLoadSample();
  }
}
BENCHMARK(BM_LinuxFirstLoadSample)->Arg(2)->Arg(256)->Arg(1024);

}  // namespace
