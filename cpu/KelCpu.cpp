#include "cpu/KelCpu.h"

#include <memory>

#include "cpu/KelCpuLibrary.h"
#include "platform/CpuHost.h"
#include "text/StringTable.h"

namespace kelcpu {
namespace {

struct LibraryState {
  bool initialised = false;
  zelvo::platform::AffinitySetter setter;
  std::unique_ptr<TKelCpu> facade;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

void KelCpuInitialise() {
  LibraryState& s = State();
  if (s.initialised) return;
  s.setter =
      zelvo::platform::CpuHost().LookupAffinitySetter(LoadStr(StrId::AffinityLibrary), LoadStr(StrId::AffinityEntry));
  s.initialised = true;
}

void KelCpuFinalise() {
  // The facade outlives finalisation, as callers may still hold it.
  State().initialised = false;
  State().setter = nullptr;
}

const zelvo::platform::AffinitySetter& AffinitySetterEntry() {
  KelCpuInitialise();
  return State().setter;
}

void KelCpuReload() {
  KelCpuFinalise();
  State().facade.reset();
  KelCpuInitialise();
}

TKelCpu& KelCpuInstance() {
  KelCpuInitialise();
  auto& facade = State().facade;
  if (!facade) facade = std::make_unique<TKelCpu>();
  return *facade;
}

Ref<ICpuNumber> TProcessorCount::Available() const { return CpuNumber(zelvo::platform::CpuHost().ProcessorCount()); }

TKelCpu::TKelCpu() : isMultiProcessor_(ProcessorCount()->Available()->Value() > 1) {}

Ref<IProcessorInformation> TKelCpu::Processor(ProcessorIndex index) const {
  return Make<IProcessorInformation, TProcessorInformation>(index);
}

Ref<IProcessorCount> TKelCpu::ProcessorCount() const { return Make<IProcessorCount, TProcessorCount>(); }

}  // namespace kelcpu
