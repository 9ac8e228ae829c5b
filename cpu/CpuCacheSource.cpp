/*
 * Turns the TCacheFields a source finds into interface answers. Fields is called anew for each
 * answer. A size of 0 makes every answer the absent one, whatever the other fields hold.
 */
#include "cpu/CpuCacheSource.h"

namespace kelcpu {

TCacheFields CacheFieldsOf(const TCacheLevel& cache) {
  TCacheFields f;
  f.Size = cache.Size;
  f.LineSize = cache.LineSize;
  // Full associativity wins over the way count; otherwise the count is mapped to a table index.
  f.Associativity = cache.FullyAssociative ? uint8_t{AssocFull} : AssociativityOfWays(cache.Ways);
  f.Ways = cache.Ways;
  f.SharedBy = cache.SharedBy;
  f.MaxSharingIds = cache.MaxSharingIds;
  return f;
}

Ref<ICpuCacheAssociativity> TCacheSourceBase::Associativity() const {
  const TCacheFields f = Fields();
  // An absent cache reads "None" even when its fields name an associativity.
  if (f.Size == 0) return Make<ICpuCacheAssociativity, TCpuCacheAssociativity>(uint8_t{AssocNone});
  return Make<ICpuCacheAssociativity, TCpuCacheAssociativity>(f.Associativity, f.Ways);
}

Ref<ICpuBoolean> TCacheSourceBase::Present() const { return CpuBoolean(Fields().Size > 0); }

Ref<ICpuNumber> TCacheSourceBase::LineSize() const {
  const TCacheFields f = Fields();
  // Line size and sharing are masked to 0 for an absent cache, so a stray non-zero field never
  // shows through.
  return CpuNumber(f.Size > 0 ? f.LineSize : 0u);
}

Ref<ICpuNumber> TCacheSourceBase::Size() const { return CpuNumber(Fields().Size); }

Ref<ICpuNumber> TCacheSourceBase::SharedBy() const {
  const TCacheFields f = Fields();
  return CpuNumber(f.Size > 0 ? f.SharedBy : 0u);
}

Ref<ICpuNumber> TCacheSourceBase::MaxSharingIds() const {
  const TCacheFields f = Fields();
  return CpuNumber(f.Size > 0 ? f.MaxSharingIds : 0u);
}

}  // namespace kelcpu
