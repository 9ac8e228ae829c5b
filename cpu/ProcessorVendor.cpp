#include "cpu/ProcessorVendor.h"

#include "cpu/Cpuid.h"

namespace kelcpu {
namespace {

// The id reads EBX, EDX, ECX: "Genu" "ineI" "ntel".
uint8_t ReadVendorIndex(ProcessorIndex processor) {
  Ref<ICpuid> leaf0 = Cpuid(processor, 0);
  const std::string id = leaf0->Ebx()->AsCharacters() + leaf0->Edx()->AsCharacters() + leaf0->Ecx()->AsCharacters();
  return VendorIndexOfId(id);
}

}  // namespace

TProcessorVendor::TProcessorVendor(ProcessorIndex processor)
    : processor_(processor), index_(ReadVendorIndex(processor)) {}

}  // namespace kelcpu
