#include "cpu/CpuAffinity.h"

#include <stdexcept>

#include "cpu/LibraryState.h"
#include "platform/CpuHost.h"
#include "text/Format.h"
#include "text/StringTable.h"

namespace kelcpu {

// The set is kept whole, so any processor index the count allows can be pinned and the set from
// before comes back exactly. A set that cannot be read is not replaced: it could not be put back.
TCpuAffinity::TCpuAffinity(ProcessorIndex processor) {
  if (!IsMultiProcessorMachine()) return;
  zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
  restored_ = host.Affinity();
  if (restored_.Empty()) return;
  const uint32_t n = host.ProcessorCount();  // what ProcessorCount()->Available() answers
  const uint32_t used = processor > n - 1 ? 0 : processor;
  set_ = zelvo::platform::CpuSet::Of(host.ProcessorNumber(used));  // the used-th online processor
  // Already held to that processor alone (by an outer pinning, or from the start): CPUID runs
  // there as it is, and setting the same set, yielding and setting it back would change nothing.
  if (set_ == restored_) return;
  const auto& setter = AffinitySetterEntry();
  if (setter) {
    setter(set_);
    // A set the system refuses (a cpuset without that processor) leaves the thread where it was:
    // CPUID would answer for another processor as if for this one.
    if (const zelvo::platform::CpuSet now = host.Affinity(); now != set_) {
      if (now != restored_) setter(restored_);
      throw std::runtime_error(
          Format(LoadStr(StrId::ProcessorUnavailable), {int64_t{processor}, int64_t{set_.Lowest().value_or(0)}}));
    }
  }
  pinned_ = true;
  host.YieldTimeSlice();
}

TCpuAffinity::~TCpuAffinity() {
  if (!pinned_) return;
  if (const auto& setter = AffinitySetterEntry()) setter(restored_);
}

Ref<ICpuAffinity> PinToProcessor(ProcessorIndex processor) {
  if (!IsMultiProcessorMachine()) return {};
  return Make<ICpuAffinity, TCpuAffinity>(processor);
}

}  // namespace kelcpu
