#pragma once
// How many processors the system has: as it reports them, and as packages and their logical
// processors.

#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorCount : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750002ULL, 0x0000000000000002ULL};
  // The number of processors the operating system reports.
  virtual Ref<ICpuNumber> Available() const = 0;
  // The logical processors of the packages the system's processors belong to, each package once.
  virtual Ref<ICpuNumber> Logical() const = 0;
  // The physical packages the system's processors belong to.
  virtual Ref<ICpuNumber> Packages() const = 0;
};

}  // namespace kelcpu
