#include "cpu/IntelProcessorLookup.h"

#include <optional>

#include "cpu/CpuCacheSource.h"
#include "cpu/CpuFeature.h"
#include "cpu/CpuFeatureSet.h"
#include "cpu/ProcessorCache.h"
#include "cpu/ProcessorFeatures.h"
#include "cpu/ProcessorSignature.h"

namespace kelcpu {
namespace {

// The signature decides between two names for some brand indexes; the whole 32-bit value is
// compared, so any extended bit counts as at or above 0xF13.
enum class SignatureTest : uint8_t { None, Equal, Below };

struct BrandIndexRow {
  std::optional<StrId> name;  // when the test holds (or there is none)
  SignatureTest test;
  uint32_t signature;
  std::optional<StrId> otherwise;
};

constexpr std::optional<StrId> kNoName;

// Indexed by the brand index; indexes past the table have no name.
constexpr BrandIndexRow kBrandIndexNames[] = {
    {kNoName, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelCeleron, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelPentiumIII, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelCeleron, SignatureTest::Equal, 0x6B1, StrId::NameIntelPentiumIIIXeon},
    {StrId::NameIntelPentiumIII, SignatureTest::None, 0, kNoName},
    {kNoName, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelMobilePentiumIII, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelMobileCeleron, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelPentium4, SignatureTest::Below, 0xF13, StrId::NameIntelGeniuneProcessor},
    {StrId::NameIntelPentium4, SignatureTest::Below, 0xF13, StrId::NameIntelGeniuneProcessor},
    {StrId::NameIntelCeleron, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelXeonMP, SignatureTest::Below, 0xF13, StrId::NameIntelXeon},
    {StrId::NameIntelXeonMP, SignatureTest::None, 0, kNoName},
    {kNoName, SignatureTest::None, 0, kNoName},
    {StrId::NameIntelXeon, SignatureTest::Below, 0xF13, StrId::NameIntelMobilePentium4},
    {StrId::NameIntelMobileCeleron, SignatureTest::None, 0, kNoName},
};
static_assert(std::size(kBrandIndexNames) == 16, "kBrandIndexNames has a row too many or too few");

std::optional<StrId> BrandIndexName(uint32_t brandIndex, uint32_t signature) {
  if (brandIndex >= std::size(kBrandIndexNames)) return kNoName;
  const BrandIndexRow& r = kBrandIndexNames[brandIndex];
  switch (r.test) {
    case SignatureTest::Equal:
      return signature == r.signature ? r.name : r.otherwise;
    case SignatureTest::Below:
      return signature < r.signature ? r.name : r.otherwise;
    default:
      return r.name;
  }
}

// Family 6: the first row of the model whose clue holds names the processor.
enum class Clue : uint8_t { None, OverdriveType, CacheBelow, CacheAtLeast, SerialNumber };

struct Family6Row {
  uint32_t model;
  Clue clue;
  uint32_t cacheBytes;
  StrId name;
};

constexpr Family6Row kFamily6Names[] = {
    {0, Clue::None, 0, StrId::NameIntelPentiumPro},
    {1, Clue::None, 0, StrId::NameIntelPentiumPro},
    {3, Clue::OverdriveType, 0, StrId::NameIntelPentiumIIOverdrive},
    {3, Clue::None, 0, StrId::NameIntelPentiumII},
    {5, Clue::CacheBelow, 131072, StrId::NameIntelCeleron},
    {5, Clue::CacheBelow, 1048576, StrId::NameIntelPentiumII},
    {5, Clue::None, 0, StrId::NameIntelPentiumIIXeon},
    {6, Clue::CacheAtLeast, 131072, StrId::NameIntelMobilePentiumII},
    {6, Clue::SerialNumber, 0, StrId::NameIntelMobileCeleron},
    {6, Clue::None, 0, StrId::NameIntelCeleron},
    {7, Clue::CacheBelow, 1048576, StrId::NameIntelPentiumIII},
    {7, Clue::None, 0, StrId::NameIntelPentiumIIIXeon},
};
static_assert(std::size(kFamily6Names) == 12, "kFamily6Names has a row too many or too few");

// The level-2 cache size in bytes; 0 when none is reported.
uint32_t Level2CacheSize(const TProcessorContext& context) {
  return Make<IProcessorCache, TProcessorCache>(context)->Level2()->Size()->Value();
}

// The processor-serial-number feature (standard bit 18); absent without a standard feature set.
bool HasSerialNumberFeature(const TProcessorContext& context) {
  return Make<IProcessorFeatures, TProcessorFeatures>(context)->Standard()->ByBit(18)->Present()->Value();
}

bool ClueHolds(const Family6Row& r, const TProcessorContext& context, const IProcessorSignature& signature,
               uint32_t cacheBytes) {
  switch (r.clue) {
    case Clue::OverdriveType:
      return signature.CpuType()->Number()->Value() == 1;
    case Clue::CacheBelow:
      return cacheBytes < r.cacheBytes;
    case Clue::CacheAtLeast:
      return cacheBytes >= r.cacheBytes;
    case Clue::SerialNumber:
      return HasSerialNumberFeature(context);
    default:
      return true;
  }
}

std::optional<StrId> Family6Name(const TProcessorContext& context, const IProcessorSignature& signature) {
  const uint32_t cacheBytes = Level2CacheSize(context);  // read for every model of the family
  const uint32_t model = signature.Model()->Number()->Value();
  for (const Family6Row& r : kFamily6Names)
    if (r.model == model && ClueHolds(r, context, signature, cacheBytes)) return r.name;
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
