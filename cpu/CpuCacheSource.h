#pragma once
// One cache of a processor, whichever way the processor reports it.

#include "cpu/CacheLevels.h"
#include "cpu/CpuBoolean.h"
#include "cpu/CpuCacheAssociativity.h"
#include "cpu/CpuNumber.h"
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

// What a source found for its cache; a size of 0 means absent.
struct TCacheFields {
  uint32_t Size = 0;  // bytes
  uint32_t LineSize = 0;
  uint8_t Associativity = AssocNone;
  uint32_t Ways = 0;  // for AssocOtherWays
  uint32_t SharedBy = 0;
};

TCacheFields CacheFieldsOf(const TCacheLevel& cache);

// The four answers from the fields a source finds; an absent cache answers 0 and "None".
class TCacheSourceBase : public TInterfacedObject<ICpuCacheSource> {
 public:
  Ref<ICpuCacheAssociativity> Associativity() const override;
  Ref<ICpuBoolean> Present() const override;
  Ref<ICpuNumber> LineSize() const override;
  Ref<ICpuNumber> Size() const override;
  Ref<ICpuNumber> SharedBy() const override;

 protected:
  virtual TCacheFields Fields() const = 0;
};

}  // namespace kelcpu
