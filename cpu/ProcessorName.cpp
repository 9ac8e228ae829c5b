#include "cpu/ProcessorName.h"

#include <string_view>

#include "cpu/CpuidInformation.h"
#include "cpu/IntelProcessorLookup.h"
#include "cpu/ProcessorNameDetect.h"
#include "cpu/ProcessorNameLookup.h"

namespace kelcpu {
namespace {

// Intel needs more clues than family and model; every other vendor has its rows in one table.
Ref<IProcessorNameLookup> LookupOf(const TProcessorContext& context) {
  if (context.Vendor == VendorIntel) return Make<IProcessorNameLookup, TIntelProcessorLookup>(context);
  return Make<IProcessorNameLookup, TTableProcessorLookup>(context);
}

// Blanks, NULs and every other control character, at both ends only.
std::string TrimControls(std::string_view text) {
  const auto kept = [](char c) { return static_cast<unsigned char>(c) > 32; };
  size_t first = 0, last = text.size();
  while (first < last && !kept(text[first])) ++first;
  while (last > first && !kept(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

// A range the processor lacks has maximum 0, so its processors use the lookup.
bool BrandStringIncomplete(const TProcessorContext& context) {
  const uint32_t last = BrandLeavesOf(context.Vendor).last;
  const TCpuidRange range =
      CpuidRangeOf(last) == TCpuidRange::Transmeta ? TCpuidRange::Transmeta : TCpuidRange::Extended;
  return Make<ICpuidInformation, TCpuidInformation>(context.Processor, range)->MaximumLeaf()->Value() < last;
}

}  // namespace

TProcessorName::TProcessorName(const TProcessorContext& context)
    : context_(context), usesLookup_(BrandStringIncomplete(context)) {}

std::string TProcessorName::AsText() const {
  if (!usesLookup_) return TrimControls(Make<IProcessorNameLookup, TProcessorNameDetect>(context_)->Lookup());
  return LookupOf(context_)->Lookup();
}

}  // namespace kelcpu
