#pragma once
// Whether a processor offers a leaf range, and up to which leaf.

#include "cpu/ICpuBoolean.h"
#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuidInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750003ULL, 0x0000000000000003ULL};
  virtual Ref<ICpuBoolean> Available() const = 0;
  // The highest leaf of the range; 0 when the processor lacks the range.
  virtual Ref<ICpuNumber> MaximumLeaf() const = 0;
};

}  // namespace kelcpu
