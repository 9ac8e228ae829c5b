/*
 * Holds the process-wide library state: whether the processor host has been asked, the affinity
 * setter it looked up, and whether it reported more than one processor. Each reader initialises
 * first.
 */
#include "cpu/KelCpuLibrary.h"

#include "cpu/LibraryState.h"
#include "text/StringTable.h"

namespace kelcpu {
namespace {

struct LibraryState {
  bool initialised = false;
  zelvo::platform::AffinitySetter setter;
  bool multiProcessor = false;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

void KelCpuInitialise() {
  LibraryState& s = State();
  if (s.initialised) return;
  zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
  s.setter = host.LookupAffinitySetter(LoadStr(StrId::AffinityLibrary), LoadStr(StrId::AffinityEntry));
  s.multiProcessor = host.ProcessorCount() > 1;
  s.initialised = true;
}

// Only the flag and the setter are reset, and the next initialisation asks the host again.
void KelCpuFinalise() {
  State().initialised = false;
  State().setter = nullptr;
}

void KelCpuReload() {
  KelCpuFinalise();
  KelCpuInitialise();
}

const zelvo::platform::AffinitySetter& AffinitySetterEntry() {
  KelCpuInitialise();
  return State().setter;
}

bool IsMultiProcessorMachine() {
  KelCpuInitialise();
  return State().multiProcessor;
}

}  // namespace kelcpu
