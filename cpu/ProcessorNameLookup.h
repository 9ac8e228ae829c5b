#pragma once
// Naming a processor that reports no brand string: the common lookup interface, the generic name
// and the lookup of the vendors named by family and model alone (every vendor but Intel, whose
// TIntelProcessorLookup in IntelProcessorLookup.h needs more clues).

#include <optional>
#include <string>

#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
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

// The model name the vendor's table gives a family and model, if any.
std::optional<StrId> ModelNameOf(uint8_t vendorIndex, uint32_t family, uint32_t model);

// The table's model name for the processor, or else the generic name under the vendor's prefix.
std::string TableProcessorName(const TProcessorContext& context);

// Names by the model-name rows of the context's vendor.
class TTableProcessorLookup final : public TInterfacedObject<IProcessorNameLookup> {
 public:
  explicit TTableProcessorLookup(const TProcessorContext& context) : context_(context) {}
  std::string Lookup() const override { return TableProcessorName(context_); }

 private:
  TProcessorContext context_;
};

// The lookup of each vendor named by family and model alone, by the name a reader may look for.
using TUnknownProcessorLookup = TTableProcessorLookup;
using TAmdProcessorLookup = TTableProcessorLookup;
using TCyrixProcessorLookup = TTableProcessorLookup;
using TIdtProcessorLookup = TTableProcessorLookup;
using TNexGenProcessorLookup = TTableProcessorLookup;
using TUmcProcessorLookup = TTableProcessorLookup;
using TRiseProcessorLookup = TTableProcessorLookup;
using TTransmetaProcessorLookup = TTableProcessorLookup;
using THygonProcessorLookup = TTableProcessorLookup;
using TZhaoxinProcessorLookup = TTableProcessorLookup;

}  // namespace kelcpu
