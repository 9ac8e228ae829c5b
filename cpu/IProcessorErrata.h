#pragma once
// Known processor defects: the floating-point division flaw and one AMD stepping.

#include "cpu/ICpuBoolean.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorErrata : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750008ULL, 0x0000000000000002ULL};
  // The division of the floating-point unit the calling thread runs on is wrong.
  virtual Ref<ICpuBoolean> FdivBug() const = 0;
  virtual Ref<ICpuBoolean> AmdFamily6Model3Stepping0() const = 0;
};

}  // namespace kelcpu
