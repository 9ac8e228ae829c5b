#pragma once
// One cache of a processor, whichever way the processor reports it.

#include "cpu/CacheLevels.h"
#include "cpu/CpuBoolean.h"
#include "cpu/CpuCacheAssociativity.h"
#include "cpu/CpuNumber.h"
#include "cpu/ICpuCacheSource.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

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
