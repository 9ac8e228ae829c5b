#pragma once
// What the decoders of one processor need to know about it before they read their own leaves:
// looked up once by whoever builds them and passed down, so that no decoder asks the facade again.

#include "cpu/KelCpuBase.h"
#include "cpu/tables/VendorTable.h"

namespace kelcpu {

struct TProcessorContext {
  ProcessorIndex Processor = 0;
  uint8_t Vendor = VendorUnknown;  // the vendor index: the row of the vendor table
  // The vendor's prefix, company and feature and cache styles.
  const TCpuVendorInfo& VendorRow() const { return VendorInfo(Vendor); }
};

// Executes leaf 0 once on the processor and finds its vendor.
TProcessorContext ProcessorContextOf(ProcessorIndex processor);

}  // namespace kelcpu
