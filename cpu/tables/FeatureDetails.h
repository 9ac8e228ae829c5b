#pragma once
// Every feature bit the library knows: its set, short name, description and the vendor style it
// belongs to. Style-0 rows apply to every processor; a row of style 2 or 3 applies only to that
// style and replaces a style-0 row for the same bit of the same set.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cpu/text/StringTable.h"

namespace kelcpu {

// The four feature sets, each one CPUID register.
enum FeatureSet : uint8_t {
  FeatureSetNone = 0,              // names no set: never exists, no row applies
  FeatureSetStandard = 1,          // leaf 1 EDX
  FeatureSetStandardExtended = 2,  // leaf 1 ECX
  FeatureSetExtended = 3,          // leaf 0x80000001 EDX
  FeatureSetPowerManagement = 4,   // leaf 0x80000007 EDX
};

// Where each set's register comes from; set 0 and anything above 4 read like set 1.
struct TFeatureSetSource {
  uint32_t Leaf;
  bool FromEcx;  // ECX, else EDX
};

inline constexpr auto kFeatureSetSources = std::to_array<TFeatureSetSource>({
    {0x00000001u, false},
    {0x00000001u, false},
    {0x00000001u, true},
    {0x80000001u, false},
    {0x80000007u, false},
});
static_assert(kFeatureSetSources.size() == 5, "kFeatureSetSources has a row too many or too few");

constexpr TFeatureSetSource FeatureSetSource(uint8_t set) {
  return kFeatureSetSources[set < kFeatureSetSources.size() ? set : uint8_t{FeatureSetStandard}];
}

// The row number and bit index that stand for "none".
inline constexpr uint8_t kNoFeature = 255;

struct TFeatureDetail {
  uint8_t BitIndex;
  std::string_view ShortName;  // fixed text, upper case
  StrId Description;
  uint8_t Style;  // 0, 2 or 3
  uint8_t Sets;   // element n is bit n
};

constexpr uint8_t FeatureSets(std::initializer_list<uint8_t> sets) {
  uint8_t bits = 0;
  for (uint8_t s : sets) bits = static_cast<uint8_t>(bits | (1u << s));
  return bits;
}

constexpr bool InFeatureSets(uint8_t sets, uint8_t set) { return set <= 7 && ((sets >> set) & 1u) != 0; }

// The row order matters: the first row of a name decides the set a name search uses, and within a
// style a later row replaces an earlier one for the same bit.
inline constexpr auto FeatureDetails = std::to_array<TFeatureDetail>({
    {0, "FPU", StrId::FeatureFpu, 0, FeatureSets({1, 3})},
    {0, "TS", StrId::FeatureTs, 2, FeatureSets({4})},
    {1, "VME", StrId::FeatureVme, 0, FeatureSets({1, 3})},
    {1, "FID", StrId::FeatureFid, 2, FeatureSets({4})},
    {2, "DE", StrId::FeatureDe, 0, FeatureSets({1, 3})},
    {2, "VID", StrId::FeatureVid, 2, FeatureSets({4})},
    {3, "PSE", StrId::FeaturePse, 0, FeatureSets({1, 3})},
    {3, "TPP", StrId::FeatureTpp, 2, FeatureSets({4})},
    {4, "TSC", StrId::FeatureTsc, 0, FeatureSets({1, 3})},
    {4, "TM", StrId::FeatureTm, 2, FeatureSets({4})},
    {5, "MSR", StrId::FeatureMsr, 0, FeatureSets({1, 3})},
    {5, "STC", StrId::FeatureStc, 2, FeatureSets({4})},
    {6, "PAE", StrId::FeaturePae, 0, FeatureSets({1, 3})},
    {7, "MCE", StrId::FeatureMce, 0, FeatureSets({1, 3})},
    {7, "EST", StrId::FeatureEst, 0, FeatureSets({2})},
    {8, "CX8", StrId::FeatureCx8, 0, FeatureSets({1, 3})},
    {8, "TM2", StrId::FeatureTm2, 0, FeatureSets({2})},
    {9, "APIC", StrId::FeatureApic, 0, FeatureSets({1, 3})},
    {10, "CID", StrId::FeatureCid, 0, FeatureSets({2})},
    {11, "SEP", StrId::FeatureSep, 0, FeatureSets({1, 3})},
    {12, "MTRR", StrId::FeatureMtrr, 0, FeatureSets({1, 3})},
    {13, "PGE", StrId::FeaturePge, 0, FeatureSets({1, 3})},
    {14, "MCA", StrId::FeatureMca, 0, FeatureSets({1, 3})},
    {15, "CMOV", StrId::FeatureCmov, 0, FeatureSets({1, 3})},
    {16, "PAT", StrId::FeaturePat, 0, FeatureSets({1, 3})},
    {17, "PSE36", StrId::FeaturePse36, 0, FeatureSets({1})},
    {18, "PSN", StrId::FeaturePsn, 0, FeatureSets({1})},
    {19, "CLFSH", StrId::FeatureClfsh, 0, FeatureSets({1, 3})},
    {19, "MP", StrId::FeatureMp, 2, FeatureSets({3})},
    {20, "NX", StrId::FeatureNx, 2, FeatureSets({3})},
    {20, "NX", StrId::FeatureNx, 3, FeatureSets({3})},
    {21, "DTES", StrId::FeatureDtes, 0, FeatureSets({1})},
    {22, "ACPI", StrId::FeatureAcpi, 0, FeatureSets({1})},
    {22, "MMX+", StrId::FeatureMmxPlus, 2, FeatureSets({3})},
    {23, "MMX", StrId::FeatureMmx, 0, FeatureSets({1, 3})},
    {24, "FXSR", StrId::FeatureFxsr, 0, FeatureSets({1, 3})},
    {24, "MMX+", StrId::FeatureMmxPlus, 3, FeatureSets({3})},
    {25, "SSE", StrId::FeatureSse, 0, FeatureSets({1})},
    {26, "SSE2", StrId::FeatureSse2, 0, FeatureSets({1})},
    {27, "SS", StrId::FeatureSs, 0, FeatureSets({1})},
    {28, "HTT", StrId::FeatureHtt, 0, FeatureSets({1})},
    {29, "TM", StrId::FeatureTm, 0, FeatureSets({1})},
    {29, "LM", StrId::FeatureLm, 2, FeatureSets({3})},
    {29, "LM", StrId::FeatureLm, 3, FeatureSets({3})},
    {30, "IA-64", StrId::FeatureIa64, 0, FeatureSets({1})},
    {30, "3DNOW+", StrId::FeatureNow3dPlus, 2, FeatureSets({3})},
    {31, "SBF", StrId::FeatureSbf, 0, FeatureSets({1})},
    {31, "3DNOW", StrId::FeatureNow3d, 2, FeatureSets({3})},
});
static_assert(FeatureDetails.size() == 48, "FeatureDetails has a row too many or too few");

// Short names compare in upper case; only the ASCII letters a to z change.
inline std::string FeatureNameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

// The lowest row carrying an upper-case short name, whatever its style; kNoFeature when none.
constexpr uint8_t FirstFeatureRowNamed(std::string_view key) {
  for (size_t r = 0; r < FeatureDetails.size(); ++r)
    if (FeatureDetails[r].ShortName == key) return static_cast<uint8_t>(r);
  return kNoFeature;
}

// The smallest set of 1 to 4 a row applies to; FeatureSetNone when it names none.
constexpr uint8_t FirstFeatureSetOf(uint8_t sets) {
  for (uint8_t s = FeatureSetStandard; s <= FeatureSetPowerManagement; ++s)
    if (InFeatureSets(sets, s)) return s;
  return FeatureSetNone;
}

}  // namespace kelcpu
