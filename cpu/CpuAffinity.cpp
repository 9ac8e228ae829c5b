#include "cpu/CpuAffinity.h"

#include "cpu/LibraryState.h"
#include "platform/CpuHost.h"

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
  pinned_ = true;
  if (const auto& setter = AffinitySetterEntry()) setter(set_);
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
