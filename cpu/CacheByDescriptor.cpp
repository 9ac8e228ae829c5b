#include "cpu/CacheByDescriptor.h"

namespace kelcpu {

TCacheByDescriptor::TCacheByDescriptor(ProcessorIndex processor, uint8_t kind)
    : processor_(processor),
      kind_(kind),
      descriptors_(Make<ICpuCacheDescriptors, TCpuCacheDescriptors>(processor, kind)) {}

const TCacheDescriptorInfo* TCacheByDescriptor::Chosen() const {
  const TCacheDescriptorInfo* chosen = nullptr;
  for (const TCacheDescriptorInfo& row : CacheDescriptorTable)
    if (row.Kind == kind_ && descriptors_->Contains(row.Descriptor)->Value()) chosen = &row;
  return chosen;
}

Ref<ICpuNumber> TCacheByDescriptor::Size() const {
  const TCacheDescriptorInfo* row = Chosen();
  return CpuNumber(row ? row->Size * 1024u : 0u);
}

// A chosen row of size 0 (0x40) means the cache is absent.
Ref<ICpuBoolean> TCacheByDescriptor::Present() const { return CpuBoolean(Size()->Value() > 0); }

Ref<ICpuNumber> TCacheByDescriptor::LineSize() const { return CpuNumber(Present()->Value() ? Chosen()->LineSize : 0u); }

Ref<ICpuCacheAssociativity> TCacheByDescriptor::Associativity() const {
  const uint8_t index = Present()->Value() ? Chosen()->Associativity : uint8_t{AssocNone};
  return Make<ICpuCacheAssociativity, TCpuCacheAssociativity>(index);
}

}  // namespace kelcpu
