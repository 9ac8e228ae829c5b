#pragma once
// Known processor defects: the floating-point division flaw and one AMD stepping.

#include "cpu/CpuBoolean.h"
#include "cpu/IProcessorErrata.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

// Holds only the context; both tests run at each call.
class TProcessorErrata final : public TInterfacedObject<IProcessorErrata> {
 public:
  explicit TProcessorErrata(const TProcessorContext& context) : context_(context) {}
  Ref<ICpuBoolean> FdivBug() const override;
  Ref<ICpuBoolean> AmdFamily6Model3Stepping0() const override;

 private:
  TProcessorContext context_;
};

}  // namespace kelcpu
