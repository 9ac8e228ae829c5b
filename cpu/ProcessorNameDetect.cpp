#include "cpu/ProcessorNameDetect.h"

#include "cpu/Cpuid.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorVendor.h"

namespace kelcpu {

// A leaf the processor lacks adds 16 NULs.
std::string TProcessorNameDetect::Lookup() const {
  const BrandLeaves leaves = BrandLeavesOf(KelCpuInstance().Processor(processor_)->Vendor()->Index());
  std::string text;
  for (uint32_t leaf = leaves.first; leaf <= leaves.last; ++leaf) text += Cpuid(processor_, leaf)->AsText();
  return text;
}

}  // namespace kelcpu
