#pragma once
// One field of a processor's signature (leaf 1 EAX) and whether it took the extended bits.

#include "cpu/ICpuBoolean.h"
#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuSignatureInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750004ULL, 0x0000000000000003ULL};
  virtual Ref<ICpuNumber> Number() const = 0;
  // The field used the extended bits of the signature.
  virtual Ref<ICpuBoolean> IsExtended() const = 0;
};

}  // namespace kelcpu
