#pragma once
// The cache kinds, the associativities and the leaf-2 descriptor bytes the library knows.

#include <array>
#include <cstdint>
#include <string_view>

namespace kelcpu {

enum CacheKind : uint8_t {
  Level1Code = 0,
  Level1Data = 1,
  Level1Unified = 2,
  Level2Cache = 3,
  Level3Cache = 4,
  TraceCache = 5,
};

struct TAssociativityInfo {
  std::string_view Name;  // fixed text
  uint8_t Code;           // the 4-bit code of leaf 0x80000006; kNoAssociativityCode when it has none
  uint16_t Ways;          // 0 for "None" and "Full"
};

inline constexpr uint8_t kNoAssociativityCode = 0xFF;

// By associativity index. The first seven are the old ones and keep their indexes; the rest are the
// other codes of leaf 0x80000006 and the way counts of Intel's descriptors.
inline constexpr auto Associativities = std::to_array<TAssociativityInfo>({
    {"None", 0, 0},
    {"Direct", 1, 1},
    {"2-Way", 2, 2},
    {"4-Way", 4, 4},
    {"8-Way", 6, 8},
    {"16-Way", 8, 16},
    {"Full", 15, 0},
    {"3-Way", 3, 3},
    {"6-Way", 5, 6},
    {"32-Way", 10, 32},
    {"48-Way", 11, 48},
    {"64-Way", 12, 64},
    {"96-Way", 13, 96},
    {"128-Way", 14, 128},
    {"12-Way", kNoAssociativityCode, 12},
    {"24-Way", kNoAssociativityCode, 24},
});

enum AssociativityIndex : uint8_t {
  AssocNone = 0,
  AssocDirect,
  Assoc2Way,
  Assoc4Way,
  Assoc8Way,
  Assoc16Way,
  AssocFull,
  Assoc3Way,
  Assoc6Way,
  Assoc32Way,
  Assoc48Way,
  Assoc64Way,
  Assoc96Way,
  Assoc128Way,
  Assoc12Way,
  Assoc24Way,
  // Any other number of ways: the object carries the count itself ("n-Way").
  AssocOtherWays = 0xFE,
};
static_assert(Associativities.size() == Assoc24Way + 1, "Associativities needs one row per index");

// Code 9 of leaf 0x80000006: the ways are given by leaf 0x8000001D.
inline constexpr uint8_t kAssociativityCodeSeeLeaf8000001D = 9;

// The associativity whose code it is; "None" for a code without a row (9 included).
constexpr uint8_t AssociativityOfCode(uint32_t code) {
  for (size_t i = 0; i < Associativities.size(); ++i)
    if (Associativities[i].Code == code) return static_cast<uint8_t>(i);
  return AssocNone;
}

// The row with that many ways; AssocOtherWays when none has it. 0 ways is "None".
constexpr uint8_t AssociativityOfWays(uint32_t ways) {
  if (ways == 0) return AssocNone;
  for (size_t i = 0; i < Associativities.size(); ++i)
    if (Associativities[i].Ways == ways) return static_cast<uint8_t>(i);
  return AssocOtherWays;
}

struct TCacheDescriptorInfo {
  uint8_t Descriptor;
  uint8_t Kind;
  uint8_t Associativity;
  uint32_t Size;  // kilobytes
  uint32_t LineSize;
};

// When several rows of one kind are reported, the last one of non-zero size wins: 0x40 ("no cache")
// never hides a cache another descriptor reports. The first 36 rows are the old table; the rest
// complete the cache descriptors of Intel's manual (0x49 is taken as the level-2 cache that all but
// one Xeon MP model report with it).
inline constexpr auto CacheDescriptorTable = std::to_array<TCacheDescriptorInfo>({
    {0x06, Level1Code, Assoc4Way, 8, 32},       {0x08, Level1Code, Assoc4Way, 16, 32},
    {0x30, Level1Code, Assoc8Way, 32, 64},      {0x0A, Level1Data, Assoc2Way, 8, 32},
    {0x0C, Level1Data, Assoc4Way, 16, 32},      {0x2C, Level1Data, Assoc8Way, 32, 64},
    {0x66, Level1Data, Assoc4Way, 8, 64},       {0x67, Level1Data, Assoc4Way, 16, 64},
    {0x68, Level1Data, Assoc4Way, 32, 64},      {0x39, Level2Cache, Assoc4Way, 128, 64},
    {0x3B, Level2Cache, Assoc2Way, 128, 64},    {0x3C, Level2Cache, Assoc4Way, 256, 64},
    {0x40, Level2Cache, AssocNone, 0, 0},       {0x41, Level2Cache, Assoc4Way, 128, 32},
    {0x42, Level2Cache, Assoc4Way, 256, 32},    {0x43, Level2Cache, Assoc4Way, 512, 32},
    {0x44, Level2Cache, Assoc4Way, 1024, 32},   {0x45, Level2Cache, Assoc4Way, 2048, 32},
    {0x79, Level2Cache, Assoc8Way, 128, 64},    {0x7A, Level2Cache, Assoc8Way, 256, 64},
    {0x7B, Level2Cache, Assoc8Way, 512, 64},    {0x7C, Level2Cache, Assoc8Way, 1024, 64},
    {0x82, Level2Cache, Assoc8Way, 256, 32},    {0x83, Level2Cache, Assoc8Way, 512, 32},
    {0x84, Level2Cache, Assoc8Way, 1024, 32},   {0x85, Level2Cache, Assoc8Way, 2048, 32},
    {0x86, Level2Cache, Assoc4Way, 512, 64},    {0x87, Level2Cache, Assoc8Way, 1024, 64},
    {0x22, Level3Cache, Assoc4Way, 512, 64},    {0x23, Level3Cache, Assoc8Way, 1024, 64},
    {0x25, Level3Cache, Assoc8Way, 2048, 64},   {0x29, Level3Cache, Assoc8Way, 4096, 64},
    {0x40, Level3Cache, AssocNone, 0, 0},       {0x70, TraceCache, Assoc8Way, 12, 0},
    {0x71, TraceCache, Assoc8Way, 16, 0},       {0x72, TraceCache, Assoc8Way, 32, 0},
    {0x09, Level1Code, Assoc4Way, 32, 64},      {0x0D, Level1Data, Assoc4Way, 16, 64},
    {0x0E, Level1Data, Assoc6Way, 24, 64},      {0x1D, Level2Cache, Assoc2Way, 128, 64},
    {0x21, Level2Cache, Assoc8Way, 256, 64},    {0x24, Level2Cache, Assoc16Way, 1024, 64},
    {0x3A, Level2Cache, Assoc6Way, 192, 64},    {0x3D, Level2Cache, Assoc6Way, 384, 64},
    {0x3E, Level2Cache, Assoc4Way, 512, 64},    {0x46, Level3Cache, Assoc4Way, 4096, 64},
    {0x47, Level3Cache, Assoc8Way, 8192, 64},   {0x48, Level2Cache, Assoc12Way, 3072, 64},
    {0x49, Level2Cache, Assoc16Way, 4096, 64},  {0x4A, Level3Cache, Assoc12Way, 6144, 64},
    {0x4B, Level3Cache, Assoc16Way, 8192, 64},  {0x4C, Level3Cache, Assoc12Way, 12288, 64},
    {0x4D, Level3Cache, Assoc16Way, 16384, 64}, {0x4E, Level2Cache, Assoc24Way, 6144, 64},
    {0x60, Level1Data, Assoc8Way, 16, 64},      {0x73, TraceCache, Assoc8Way, 64, 0},
    {0x78, Level2Cache, Assoc4Way, 1024, 64},   {0x7D, Level2Cache, Assoc8Way, 2048, 64},
    {0x7F, Level2Cache, Assoc2Way, 512, 64},    {0x80, Level2Cache, Assoc8Way, 512, 64},
    {0xD0, Level3Cache, Assoc4Way, 512, 64},    {0xD1, Level3Cache, Assoc4Way, 1024, 64},
    {0xD2, Level3Cache, Assoc4Way, 2048, 64},   {0xD6, Level3Cache, Assoc8Way, 1024, 64},
    {0xD7, Level3Cache, Assoc8Way, 2048, 64},   {0xD8, Level3Cache, Assoc8Way, 4096, 64},
    {0xDC, Level3Cache, Assoc12Way, 1536, 64},  {0xDD, Level3Cache, Assoc12Way, 3072, 64},
    {0xDE, Level3Cache, Assoc12Way, 6144, 64},  {0xE2, Level3Cache, Assoc16Way, 2048, 64},
    {0xE3, Level3Cache, Assoc16Way, 4096, 64},  {0xE4, Level3Cache, Assoc16Way, 8192, 64},
    {0xEA, Level3Cache, Assoc24Way, 12288, 64}, {0xEB, Level3Cache, Assoc24Way, 18432, 64},
    {0xEC, Level3Cache, Assoc24Way, 24576, 64},
});

}  // namespace kelcpu
