#pragma once
// One cache of a processor, whichever way the processor reports it.

#include "cpu/ICpuBoolean.h"
#include "cpu/ICpuCacheAssociativity.h"
#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuCacheSource : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000003ULL};
  // "None" when the cache is absent.
  virtual Ref<ICpuCacheAssociativity> Associativity() const = 0;
  virtual Ref<ICpuBoolean> Present() const = 0;
  virtual Ref<ICpuNumber> LineSize() const = 0;
  // In bytes; 0 when the cache is absent.
  virtual Ref<ICpuNumber> Size() const = 0;
  // How many logical processors share the cache; 0 when the processor does not say.
  virtual Ref<ICpuNumber> SharedBy() const = 0;
};

}  // namespace kelcpu
