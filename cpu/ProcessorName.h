#pragma once
// What a processor is called: its brand string when it reports a complete one, or else its
// vendor's model-name lookup.

#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/IProcessorName.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

// Decides at construction between the brand string and the lookup; reads either anew on every
// AsText.
class TProcessorName final : public TInterfacedObject<IProcessorName> {
 public:
  explicit TProcessorName(const TProcessorContext& context);
  std::string AsText() const override;
  Ref<ICpuBoolean> UsesLookup() const override { return CpuBoolean(usesLookup_); }

 private:
  TProcessorContext context_;
  bool usesLookup_;
};

}  // namespace kelcpu
