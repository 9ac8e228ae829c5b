/*
 * Fills the main window's Sources callbacks. Processor figures go straight to the CPU library,
 * memory goes to form1's SystemInfo1, and loading goes to LoadPositionAndSettings.
 */
#include "app/MonitorSources.h"

#include "app/SettingsBinding.h"
#include "app/Unit1.h"
#include "cpu/KelCpu40.h"

namespace zelvo {

void ConnectMonitorSources(TForm1& form1, TForm2& form2) {
  TForm1Sources& s = form1.Sources;
  s.ProcessorName = [] { return kelcpu::KelCpuInstance().Processor(0)->Name()->AsText(); };
  s.ProcessorCount = [] {
    return static_cast<std::int32_t>(kelcpu::KelCpuInstance().ProcessorCount()->Available()->Value());
  };
  s.ProcessorLoadPercent = [](std::uint8_t index) { return kelcpu::ProcessorLoadPercent(index); };
  // Captures both forms by reference, so they must outlive every call through Sources.
  s.LoadPositionAndSettings = [&form1, &form2] { LoadPositionAndSettings(form1, form2); };
  s.TotalPhysMemory = [&form1] { return static_cast<std::uint64_t>(form1.SystemInfo1.TotalPhysMemory()); };
  s.AvailPhysMemory = [&form1] { return static_cast<std::uint64_t>(form1.SystemInfo1.AvailPhysMemory()); };
}

}  // namespace zelvo
