#pragma once
// Naming a processor that reports no brand string: the common lookup interface, the generic name
// and the vendors named by family and model alone.
//
//   TUnknownProcessorLookup    vendor index 1 (and anything unrecognised)
//   TAmdProcessorLookup        3
//   TCyrixProcessorLookup      4
//   TIdtProcessorLookup        5 ("CentaurHauls")
//   TNexGenProcessorLookup     6
//   TUmcProcessorLookup        7
//   TRiseProcessorLookup       8
//   TTransmetaProcessorLookup  9
//   THygonProcessorLookup      10 (generic names: no table yet)
//   TZhaoxinProcessorLookup    11 (generic names: no table yet)
// TIntelProcessorLookup (IntelProcessorLookup.h) needs more clues than family and model.

#include <optional>
#include <string>

#include "cpu/KelCpuBase.h"
#include "cpu/tables/VendorTable.h"
#include "text/StringTable.h"

namespace kelcpu {

class IProcessorSignature;

// Shared by the brand-string reader and every vendor's lookup.
class IProcessorNameLookup : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750005ULL, 0x0000000000000002ULL};
  virtual std::string Lookup() const = 0;
};

// The vendor's name prefix followed by "x86 Family %d Model %d Stepping %d".
std::string GenericProcessorName(uint8_t vendorIndex, const IProcessorSignature& signature);
std::string GenericProcessorName(uint8_t vendorIndex, ProcessorIndex processor);

// The model name the vendor's table gives a family and model, if any.
std::optional<StrId> ModelNameOf(uint8_t vendorIndex, uint32_t family, uint32_t model);

// The table's model name for the processor, or else the generic name under the vendor's prefix.
std::string TableProcessorName(uint8_t vendorIndex, ProcessorIndex processor);

template <uint8_t Vendor>
class TTableProcessorLookup final : public TInterfacedObject<IProcessorNameLookup> {
 public:
  explicit TTableProcessorLookup(ProcessorIndex processor) : processor_(processor) {}
  std::string Lookup() const override { return TableProcessorName(Vendor, processor_); }

 private:
  ProcessorIndex processor_;
};

using TUnknownProcessorLookup = TTableProcessorLookup<VendorUnknown>;
using TAmdProcessorLookup = TTableProcessorLookup<VendorAmd>;
using TCyrixProcessorLookup = TTableProcessorLookup<VendorCyrix>;
using TIdtProcessorLookup = TTableProcessorLookup<VendorCentaur>;
using TNexGenProcessorLookup = TTableProcessorLookup<VendorNexGen>;
using TUmcProcessorLookup = TTableProcessorLookup<VendorUmc>;
using TRiseProcessorLookup = TTableProcessorLookup<VendorRise>;
using TTransmetaProcessorLookup = TTableProcessorLookup<VendorTransmeta>;
using THygonProcessorLookup = TTableProcessorLookup<VendorHygon>;
using TZhaoxinProcessorLookup = TTableProcessorLookup<VendorZhaoxin>;

}  // namespace kelcpu
