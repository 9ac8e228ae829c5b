#include "cpu/ProcessorContext.h"

#include <string>

#include "cpu/Cpuid.h"

namespace kelcpu {

namespace {

// VIA's own designs under "CentaurHauls": the WinChips (family 5) and the C3, C7 and Nano (family 6,
// models 6 to 15). Zhaoxin's (family 7 and later, family 6 beyond model 15) follow Intel's leaves.
bool IsZhaoxinDesign(uint32_t signature) {
  uint32_t family = (signature >> 8) & 0xF;
  if (family == 0xF) family += (signature >> 20) & 0xFF;
  const uint32_t model = ((signature >> 12) & 0xF0) | ((signature >> 4) & 0xF);
  return family >= 7 || (family == 6 && model > 0xF);
}

}  // namespace

// The id reads EBX, EDX, ECX: "Genu" "ineI" "ntel".
TProcessorContext ProcessorContextOf(ProcessorIndex processor) {
  Ref<ICpuid> leaf0 = Cpuid(processor, 0);
  const std::string id = leaf0->Ebx()->AsCharacters() + leaf0->Edx()->AsCharacters() + leaf0->Ecx()->AsCharacters();
  const uint8_t vendor = VendorIndexOfId(id);
  if (vendor == VendorCentaur && leaf0->Eax()->Value() >= 1 && IsZhaoxinDesign(CpuidRegistersOf(processor, 1).Eax))
    return {processor, VendorZhaoxin, vendor};
  return {processor, vendor, vendor};
}

}  // namespace kelcpu
