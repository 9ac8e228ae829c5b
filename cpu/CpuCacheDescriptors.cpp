#include "cpu/CpuCacheDescriptors.h"

#include <algorithm>

#include "cpu/Cpuid.h"
#include "cpu/tables/CacheTables.h"

namespace kelcpu {
namespace {

// Intel processors list descriptors in leaf 2, which must run as often as its AL says; the last
// run's registers count. Others are read from their extended cache leaves, except a vendor we do
// not know, whose leaves may mean anything: it gets no descriptors rather than invented caches.
Ref<ICpuid> DescriptorLeaf(const TProcessorContext& context, uint8_t kind) {
  const ProcessorIndex processor = context.Processor;
  const uint8_t vendor = context.Vendor;
  if (vendor == VendorUnknown) return {};
  if (vendor == VendorIntel) {
    const auto runs = static_cast<int32_t>(Cpuid(processor, 2)->Eax()->Value() & 0xFF);
    return Cpuid(processor, 2, runs);
  }
  const bool level1 = kind <= Level1Unified || kind == TraceCache;
  return Cpuid(processor, level1 ? 0x80000005u : 0x80000006u);
}

}  // namespace

TCpuCacheDescriptors::TCpuCacheDescriptors(const TProcessorContext& context, uint8_t kind)
    : processor_(context.Processor), kind_(kind) {
  Ref<ICpuid> leaf = DescriptorLeaf(context, kind);
  if (!leaf) return;
  const uint32_t registers[] = {leaf->Eax()->Value(), leaf->Ebx()->Value(), leaf->Ecx()->Value(), leaf->Edx()->Value()};
  for (size_t r = 0; r < 4; ++r) {
    if (registers[r] & 0x80000000u) continue;  // bit 31 set: the register holds no descriptors
    for (size_t b = 0; b < 4; ++b) values_[r * 4 + b] = static_cast<int32_t>((registers[r] >> (8 * b)) & 0xFF);
  }
}

int32_t TCpuCacheDescriptors::Descriptor(int32_t index) const {
  return index >= 1 && index <= static_cast<int32_t>(values_.size()) ? values_[static_cast<size_t>(index - 1)] : 0;
}

Ref<ICpuBoolean> TCpuCacheDescriptors::Contains(int32_t value) const {
  return CpuBoolean(std::find(values_.begin(), values_.end(), value) != values_.end());
}

}  // namespace kelcpu
