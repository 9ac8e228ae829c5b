/*
 * Names an Intel processor that reports no brand string. Lookup tries the brand-index table first.
 * If that gives no name, a family other than 6 goes to the shared table lookup, and family 6
 * searches its own model table, where a row may also test the level-2 cache size, the processor
 * type or the serial-number feature. A generic family/model name is the last resort.
 */
#include "cpu/IntelProcessorLookup.h"

#include <optional>

#include "cpu/CpuCacheSource.h"
#include "cpu/CpuFeature.h"
#include "cpu/CpuFeatureSet.h"
#include "cpu/ProcessorCache.h"
#include "cpu/ProcessorFeatures.h"
#include "cpu/ProcessorSignature.h"
#include "cpu/tables/NameTables.h"

namespace kelcpu {
namespace {

// An index past the table gives kNoName. Otherwise the row's test compares the raw signature with
// the row's value: Equal picks Name on a match and Below picks Name when the signature is smaller,
// with Otherwise taken in the other case. A row with any other test always gives Name.
std::optional<StrId> BrandIndexName(uint32_t brandIndex, uint32_t signature) {
  if (brandIndex >= std::size(BrandIndexNames)) return kNoName;
  const TBrandIndexInfo& r = BrandIndexNames[brandIndex];
  switch (r.Test) {
    case TSignatureTest::Equal:
      return signature == r.Signature ? r.Name : r.Otherwise;
    case TSignatureTest::Below:
      return signature < r.Signature ? r.Name : r.Otherwise;
    default:
      return r.Name;
  }
}

// The level-2 cache size in bytes; 0 when none is reported.
uint32_t Level2CacheSize(const TProcessorContext& context) {
  return Make<IProcessorCache, TProcessorCache>(context)->Level2()->Size()->Value();
}

// The processor-serial-number feature (standard bit 18); absent without a standard feature set.
bool HasSerialNumberFeature(const TProcessorContext& context) {
  // Builds a whole features object to read one bit, and Present executes the standard leaf again.
  return Make<IProcessorFeatures, TProcessorFeatures>(context)->Standard()->ByBit(18)->Present()->Value();
}

bool ClueHolds(const TFamily6NameInfo& r, const TProcessorContext& context, const IProcessorSignature& signature,
               uint32_t cacheBytes) {
  switch (r.Clue) {
    case TFamily6Clue::OverdriveType:
      return signature.CpuType()->Number()->Value() == 1;
    case TFamily6Clue::CacheBelow:
      return cacheBytes < r.CacheBytes;
    case TFamily6Clue::CacheAtLeast:
      return cacheBytes >= r.CacheBytes;
    case TFamily6Clue::SerialNumber:
      return HasSerialNumberFeature(context);
    default:
      return true;
  }
}

// The first row whose model matches and whose clue holds gives the name, so the order of the rows
// decides between clues.
std::optional<StrId> Family6Name(const TProcessorContext& context, const IProcessorSignature& signature) {
  const uint32_t cacheBytes = Level2CacheSize(context);  // read for every model of the family
  const uint32_t model = signature.Model()->Number()->Value();
  for (const TFamily6NameInfo& r : Family6Names)
    if (r.Model == model && ClueHolds(r, context, signature, cacheBytes)) return r.Name;
  return kNoName;
}

}  // namespace

std::string TIntelProcessorLookup::NameFromBrandIndex() const {
  Ref<IProcessorSignature> signature = Make<IProcessorSignature, TProcessorSignature>(context_);
  const auto name = BrandIndexName(signature->BrandId()->Number()->Value(), signature->RawSignature()->Value());
  return name ? std::string(LoadStr(*name)) : std::string();
}

std::string TIntelProcessorLookup::Lookup() const {
  if (std::string name = NameFromBrandIndex(); !name.empty()) return name;
  Ref<IProcessorSignature> signature = Make<IProcessorSignature, TProcessorSignature>(context_);
  if (signature->Family()->Number()->Value() != 6) return TableProcessorName(context_);
  if (const auto name = Family6Name(context_, *signature)) return std::string(LoadStr(*name));
  return GenericProcessorName(context_.Vendor, *signature);
}

}  // namespace kelcpu
