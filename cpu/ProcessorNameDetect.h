#pragma once
// The processor's own name from the brand-string leaves, unchanged: NULs and blanks kept.

#include "cpu/ProcessorNameLookup.h"

namespace kelcpu {

// The brand-string leaves of a vendor; the last one is also the leaf the processor must reach for
// its brand string to be complete.
struct BrandLeaves {
  uint32_t first;
  uint32_t last;
};

// Transmeta keeps 64 characters in its own range; everyone else 48 in the extended one.
constexpr BrandLeaves BrandLeavesOf(uint8_t vendorIndex) {
  return vendorIndex == VendorTransmeta ? BrandLeaves{0x80860003u, 0x80860006u} : BrandLeaves{0x80000002u, 0x80000004u};
}

class TProcessorNameDetect final : public TInterfacedObject<IProcessorNameLookup> {
 public:
  explicit TProcessorNameDetect(const TProcessorContext& context) : context_(context) {}
  std::string Lookup() const override;

 private:
  TProcessorContext context_;
};

}  // namespace kelcpu
