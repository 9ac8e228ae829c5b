#pragma once
// Intel processors without a brand string: the brand index first, then the family/model table,
// in which the level-2 cache size, the processor type and the serial-number feature tell
// Celeron, Pentium II, Xeon, mobile and Overdrive parts apart.

#include "cpu/ProcessorNameLookup.h"

namespace kelcpu {

class TIntelProcessorLookup final : public TInterfacedObject<IProcessorNameLookup> {
 public:
  explicit TIntelProcessorLookup(const TProcessorContext& context) : context_(context) {}
  std::string Lookup() const override;
  // The name the brand index gives, or the empty string.
  std::string NameFromBrandIndex() const;

 private:
  TProcessorContext context_;
};

}  // namespace kelcpu
