#include "cpu/ProcessorContext.h"

#include <string>

#include "cpu/Cpuid.h"

namespace kelcpu {

// The id reads EBX, EDX, ECX: "Genu" "ineI" "ntel".
TProcessorContext ProcessorContextOf(ProcessorIndex processor) {
  Ref<ICpuid> leaf0 = Cpuid(processor, 0);
  const std::string id = leaf0->Ebx()->AsCharacters() + leaf0->Edx()->AsCharacters() + leaf0->Ecx()->AsCharacters();
  return {processor, VendorIndexOfId(id)};
}

}  // namespace kelcpu
