#include "cpu/CpuAffinity.h"

#include "cpu/KelCpu.h"
#include "cpu/KelCpuLibrary.h"
#include "platform/CpuHost.h"

namespace kelcpu {

TCpuAffinity::TCpuAffinity(ProcessorIndex processor) {
  if (!KelCpuInstance().IsMultiProcessor() || processor >= 32) return;
  zelvo::platform::ICpuHost& host = zelvo::platform::CpuHost();
  restored_ = static_cast<uint32_t>(host.AffinityMask());
  const uint32_t n = KelCpuInstance().ProcessorCount()->Available()->Value();
  const uint32_t used = processor > n - 1 ? 0 : processor;
  mask_ = uint32_t{1} << used;
  pinned_ = true;
  if (const auto& setter = AffinitySetterEntry()) setter(mask_);
  host.YieldTimeSlice();
}

TCpuAffinity::~TCpuAffinity() {
  if (!pinned_) return;
  if (const auto& setter = AffinitySetterEntry()) setter(restored_);
}

Ref<ICpuAffinity> PinToProcessor(ProcessorIndex processor) {
  if (!KelCpuInstance().IsMultiProcessor()) return {};
  return Make<ICpuAffinity, TCpuAffinity>(processor);
}

}  // namespace kelcpu
