#pragma once
// Known processor defects: the floating-point division flaw and one AMD stepping.

#include "cpu/CpuBoolean.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

class IProcessorErrata : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750008ULL, 0x0000000000000002ULL};
  // The division of the floating-point unit the calling thread runs on is wrong.
  virtual Ref<ICpuBoolean> FdivBug() const = 0;
  virtual Ref<ICpuBoolean> AmdFamily6Model3Stepping0() const = 0;
};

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
