#include "cpu/CacheByDescriptor.h"

namespace kelcpu {

TCacheByDescriptor::TCacheByDescriptor(const TProcessorContext& context, uint8_t kind)
    : kind_(kind), descriptors_(Make<ICpuCacheDescriptors, TCpuCacheDescriptors>(context, kind)) {
  if (const TCacheDescriptorInfo* row = Chosen()) {
    fields_ = TCacheFields{row->Size * 1024u, row->LineSize, row->Associativity, 0, 0};
  } else if (kind != TraceCache) {
    if (const std::optional<TCacheLevel> level = CacheLevelOfKind(CacheLevels(context), kind))
      fields_ = CacheFieldsOf(*level);
  }
}

// A "no cache" row (0x40, size 0) never hides a cache that another descriptor of the kind reports.
const TCacheDescriptorInfo* TCacheByDescriptor::Chosen() const {
  const TCacheDescriptorInfo* chosen = nullptr;
  for (const TCacheDescriptorInfo& row : CacheDescriptorTable)
    if (row.Kind == kind_ && row.Size > 0 && descriptors_->Contains(row.Descriptor)->Value()) chosen = &row;
  return chosen;
}

}  // namespace kelcpu
