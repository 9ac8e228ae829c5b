#include "cpu/ProcessorName.h"

#include <string_view>

#include "cpu/CpuidInformation.h"
#include "cpu/IntelProcessorLookup.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorNameDetect.h"
#include "cpu/ProcessorNameLookup.h"
#include "cpu/ProcessorVendor.h"

namespace kelcpu {
namespace {

using LookupMaker = Ref<IProcessorNameLookup> (*)(ProcessorIndex);

template <class T>
Ref<IProcessorNameLookup> MakeLookup(ProcessorIndex processor) {
  return Make<IProcessorNameLookup, T>(processor);
}

// The lookup of each vendor index; row 0 and indexes past the table name nobody we know.
constexpr LookupMaker kLookupByVendor[] = {
    MakeLookup<TUnknownProcessorLookup>,   MakeLookup<TUnknownProcessorLookup>, MakeLookup<TIntelProcessorLookup>,
    MakeLookup<TAmdProcessorLookup>,       MakeLookup<TCyrixProcessorLookup>,   MakeLookup<TIdtProcessorLookup>,
    MakeLookup<TNexGenProcessorLookup>,    MakeLookup<TUmcProcessorLookup>,     MakeLookup<TRiseProcessorLookup>,
    MakeLookup<TTransmetaProcessorLookup>, MakeLookup<THygonProcessorLookup>,   MakeLookup<TZhaoxinProcessorLookup>,
};
static_assert(std::size(kLookupByVendor) == kVendorTable.size(), "kLookupByVendor needs one row per vendor index");

Ref<IProcessorNameLookup> LookupOf(uint8_t vendorIndex, ProcessorIndex processor) {
  return kLookupByVendor[vendorIndex < std::size(kLookupByVendor) ? vendorIndex : uint8_t{VendorUnknown}](processor);
}

uint8_t VendorIndexOfProcessor(ProcessorIndex processor) {
  return KelCpuInstance().Processor(processor)->Vendor()->Index();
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
bool BrandStringIncomplete(ProcessorIndex processor) {
  const uint32_t last = BrandLeavesOf(VendorIndexOfProcessor(processor)).last;
  Ref<IProcessorCpuid> cpuid = KelCpuInstance().Processor(processor)->Cpuid();
  Ref<ICpuidInformation> range = CpuidRangeOf(last) == TCpuidRange::Transmeta ? cpuid->Transmeta() : cpuid->Extended();
  return range->MaximumLeaf()->Value() < last;
}

}  // namespace

TProcessorName::TProcessorName(ProcessorIndex processor)
    : processor_(processor), usesLookup_(BrandStringIncomplete(processor)) {}

std::string TProcessorName::AsText() const {
  if (!usesLookup_) return TrimControls(Make<IProcessorNameLookup, TProcessorNameDetect>(processor_)->Lookup());
  return LookupOf(VendorIndexOfProcessor(processor_), processor_)->Lookup();
}

}  // namespace kelcpu
