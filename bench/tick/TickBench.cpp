// One refresh tick of the monitor, drawn off screen: on the real machine (load sample, one memory
// reading, texts, gauge and tray icon); with scripted figures that change at every tick; with
// figures that never change (nothing to draw or send); and one memory reading on its own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/Unit1.h"
#include "app/qt/QtMainWindow.h"
#include "app/qt/QtScreenWorkArea.h"
#include "app/qt/QtSettingsDialog.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/LoadSampler.h"
#include "platform/Service.h"
#include "platform/SystemHost.h"
#include "sysinfo/SystemInfo.h"

namespace {

using zelvo::platform::ISystemHost;

// The real system host, but with memory figures of the benchmark's choosing.
class TScriptedMemoryHost final : public zelvo::TInterfacedObject<ISystemHost> {
 public:
  explicit TScriptedMemoryHost(zelvo::Ref<ISystemHost> real) : real_(std::move(real)) {}
  zelvo::platform::ProcessorSummary Processors() override { return real_->Processors(); }
  std::optional<zelvo::platform::OsVersion> Version() override { return real_->Version(); }
  zelvo::platform::MemoryStatus Memory() override { return memory; }
  std::optional<std::string> ComputerName() override { return real_->ComputerName(); }
  std::optional<std::string> UserName() override { return real_->UserName(); }
  std::optional<std::string> SystemDirectory() override { return real_->SystemDirectory(); }
  std::optional<std::string> OsDirectory() override { return real_->OsDirectory(); }
  std::optional<std::string> TempDirectory() override { return real_->TempDirectory(); }

  zelvo::platform::MemoryStatus memory{8ull << 30, 4ull << 30, 0, 0};

 private:
  zelvo::Ref<ISystemHost> real_;
};

// Two processors whose load is whatever the benchmark sets.
class TScriptedReadings final : public zelvo::TInterfacedObject<zelvo::IProcessorReadings> {
 public:
  std::string ProcessorName() override { return "Bench CPU"; }
  std::int32_t ProcessorCount() override { return 2; }
  std::int32_t ProcessorLoadPercent(std::uint8_t) override { return load; }
  std::int32_t load = 50;
};

// Both windows as the program builds them: the parts, then the logic.
struct TMonitor {
  explicit TMonitor(zelvo::Ref<zelvo::IProcessorReadings> readings)
      : form1(mainWindow, dialog, std::move(readings), zelvo::MakeScreenWorkArea()) {}
  zelvo::TQtMainWindow mainWindow;
  zelvo::TQtSettingsDialog dialog;
  zelvo::TForm1 form1;
};

void BM_RefreshTick(benchmark::State& state) {
  kelcpu::TLoadSamplerModule sampler;
  kelcpu::TKelCpuLibrary library;
  TMonitor monitor(zelvo::MakeLibraryReadings());
  zelvo::CpuCount = 2;
  for (auto _ : state) {
    monitor.form1.Timer1Timer();
    QApplication::processEvents();  // the repaints the tick asked for
  }
}
BENCHMARK(BM_RefreshTick)->Unit(benchmark::kMicrosecond);

// change = 1: every tick shows a new load, new memory figures and a new tray text.
void BM_ScriptedTick(benchmark::State& state) {
  const bool change = state.range(0) != 0;
  zelvo::Ref<TScriptedMemoryHost> host(
      new TScriptedMemoryHost(zelvo::Ref<ISystemHost>(&zelvo::platform::SystemHost())));
  zelvo::platform::ScopedService<ISystemHost> slot{host};
  zelvo::Ref<TScriptedReadings> readings(new TScriptedReadings);
  TMonitor monitor(readings);
  monitor.mainWindow.Window().Show();
  zelvo::CpuCount = 2;
  for (int i = 0; i < 4; ++i) monitor.form1.Timer1Timer();  // both gauges and the tray have their figures
  QApplication::processEvents();
  std::uint64_t n = 0;
  for (auto _ : state) {
    if (change) {
      ++n;
      readings->load = (n / 2) % 2 == 0 ? 30 : 70;  // each gauge sees a new value at its turn
      host->memory.AvailPhys = (n % 2 == 0 ? 3ull : 5ull) << 30;
    }
    monitor.form1.Timer1Timer();
    QApplication::processEvents();
  }
  state.SetLabel(change ? "every figure changes" : "nothing changes");
}
BENCHMARK(BM_ScriptedTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
