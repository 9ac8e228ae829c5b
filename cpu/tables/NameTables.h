#pragma once
// Which model name a processor without a brand string gets: by family and model for every vendor,
// and for Intel first by brand index, then by family 6's clues. The names' texts are rows of
// text/StringRows.h.

#include <array>
#include <cstdint>
#include <optional>

#include "cpu/tables/VendorTable.h"
#include "text/StringTable.h"

namespace kelcpu {

struct TModelNameInfo {
  uint8_t Vendor;
  uint32_t Family;
  uint32_t Model;
  StrId Name;
};

// Families and models a vendor has a name for; everything else gets the generic name. Vendors 1
// and 9 have no rows; Intel's family 6 needs more clues (Family6Names).
inline constexpr auto ModelNames = std::to_array<TModelNameInfo>({
    {VendorIntel, 4, 4, StrId::NameIntel80486SX},
    {VendorIntel, 4, 7, StrId::NameIntel80486DX2},
    {VendorIntel, 4, 8, StrId::NameIntel80486DX4},
    {VendorIntel, 5, 0, StrId::NameIntelPentium},
    {VendorIntel, 5, 1, StrId::NameIntelPentium},
    {VendorIntel, 5, 2, StrId::NameIntelPentium},
    {VendorIntel, 5, 3, StrId::NameIntelPentiumOverdrive},
    {VendorIntel, 5, 4, StrId::NameIntelPentiumMMX},
    {VendorIntel, 5, 7, StrId::NameIntelPentium},
    {VendorAmd, 4, 3, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 7, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 8, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 9, StrId::NameAmdAm486DX2},
    {VendorAmd, 4, 14, StrId::NameAmdAm5x86},
    {VendorAmd, 4, 15, StrId::NameAmdAm5x86},
    {VendorAmd, 5, 0, StrId::NameAmdK5},
    {VendorAmd, 5, 1, StrId::NameAmdK5},
    {VendorAmd, 5, 2, StrId::NameAmdK5},
    {VendorAmd, 5, 3, StrId::NameAmdK5},
    {VendorAmd, 5, 6, StrId::NameAmdK6},
    {VendorAmd, 5, 7, StrId::NameAmdK6},
    {VendorAmd, 5, 8, StrId::NameAmdK62},
    {VendorAmd, 5, 9, StrId::NameAmdK6III},
    {VendorAmd, 5, 13, StrId::NameAmdK6III},
    {VendorCyrix, 4, 4, StrId::NameCyrixMediaGX},
    {VendorCyrix, 4, 9, StrId::NameCyrixCx5x86},
    {VendorCyrix, 5, 2, StrId::NameCyrix6x86},
    {VendorCyrix, 5, 4, StrId::NameCyrixGXm},
    {VendorCyrix, 6, 0, StrId::NameCyrix6x86MX},
    {VendorCyrix, 6, 5, StrId::NameCyrixM2},
    {VendorCyrix, 6, 6, StrId::NameViaCyrixIII},
    {VendorCyrix, 6, 7, StrId::NameViaCyrixIII},
    {VendorCyrix, 6, 8, StrId::NameViaCyrixIII},
    {VendorCentaur, 5, 4, StrId::NameIdtWinChip},
    {VendorCentaur, 5, 8, StrId::NameIdtWinChip2},
    {VendorCentaur, 5, 9, StrId::NameIdtWinChip3},
    {VendorNexGen, 5, 0, StrId::NameNexGenNx586},
    {VendorUmc, 4, 1, StrId::NameUmcU5D},
    {VendorUmc, 4, 2, StrId::NameUmcU5D},
    {VendorRise, 5, 0, StrId::NameRiseIDragon},
    {VendorRise, 5, 2, StrId::NameRiseIDragonII},
});

// The signature decides between two names for some brand indexes; the whole 32-bit value is
// compared, so any extended bit counts as at or above 0xF13.
enum class TSignatureTest : uint8_t { None, Equal, Below };

struct TBrandIndexInfo {
  std::optional<StrId> Name;  // when the test holds (or there is none)
  TSignatureTest Test;
  uint32_t Signature;
  std::optional<StrId> Otherwise;
};

inline constexpr std::optional<StrId> kNoName;

// Intel's names by brand index (leaf 1 EBX bits 7-0), indexed by it; indexes past the table have no
// name.
inline constexpr auto BrandIndexNames = std::to_array<TBrandIndexInfo>({
    {kNoName, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelCeleron, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelPentiumIII, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelCeleron, TSignatureTest::Equal, 0x6B1, StrId::NameIntelPentiumIIIXeon},
    {StrId::NameIntelPentiumIII, TSignatureTest::None, 0, kNoName},
    {kNoName, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelMobilePentiumIII, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelMobileCeleron, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelPentium4, TSignatureTest::Below, 0xF13, StrId::NameIntelGeniuneProcessor},
    {StrId::NameIntelPentium4, TSignatureTest::Below, 0xF13, StrId::NameIntelGeniuneProcessor},
    {StrId::NameIntelCeleron, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelXeonMP, TSignatureTest::Below, 0xF13, StrId::NameIntelXeon},
    {StrId::NameIntelXeonMP, TSignatureTest::None, 0, kNoName},
    {kNoName, TSignatureTest::None, 0, kNoName},
    {StrId::NameIntelXeon, TSignatureTest::Below, 0xF13, StrId::NameIntelMobilePentium4},
    {StrId::NameIntelMobileCeleron, TSignatureTest::None, 0, kNoName},
});

// What else tells two Intel family-6 processors of one model apart.
enum class TFamily6Clue : uint8_t { None, OverdriveType, CacheBelow, CacheAtLeast, SerialNumber };

struct TFamily6NameInfo {
  uint32_t Model;
  TFamily6Clue Clue;
  uint32_t CacheBytes;  // the level-2 size the cache clues compare with
  StrId Name;
};

// Intel family 6: the first row of the model whose clue holds names the processor.
inline constexpr auto Family6Names = std::to_array<TFamily6NameInfo>({
    {0, TFamily6Clue::None, 0, StrId::NameIntelPentiumPro},
    {1, TFamily6Clue::None, 0, StrId::NameIntelPentiumPro},
    {3, TFamily6Clue::OverdriveType, 0, StrId::NameIntelPentiumIIOverdrive},
    {3, TFamily6Clue::None, 0, StrId::NameIntelPentiumII},
    {5, TFamily6Clue::CacheBelow, 131072, StrId::NameIntelCeleron},
    {5, TFamily6Clue::CacheBelow, 1048576, StrId::NameIntelPentiumII},
    {5, TFamily6Clue::None, 0, StrId::NameIntelPentiumIIXeon},
    {6, TFamily6Clue::CacheAtLeast, 131072, StrId::NameIntelMobilePentiumII},
    {6, TFamily6Clue::SerialNumber, 0, StrId::NameIntelMobileCeleron},
    {6, TFamily6Clue::None, 0, StrId::NameIntelCeleron},
    {7, TFamily6Clue::CacheBelow, 1048576, StrId::NameIntelPentiumIII},
    {7, TFamily6Clue::None, 0, StrId::NameIntelPentiumIIIXeon},
});

}  // namespace kelcpu
