#include "cpu/ProcessorNameDetect.h"

#include "cpu/Cpuid.h"

namespace kelcpu {

// A leaf the processor lacks adds 16 NULs.
std::string TProcessorNameDetect::Lookup() const {
  const BrandLeaves leaves = BrandLeavesOf(context_.Vendor);
  std::string text;
  for (uint32_t leaf = leaves.first; leaf <= leaves.last; ++leaf) text += Cpuid(context_.Processor, leaf)->AsText();
  return text;
}

}  // namespace kelcpu
