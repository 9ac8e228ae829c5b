#pragma once
// The cache kinds, the seven associativities and the leaf-2 descriptor bytes the library knows.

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

// Parallel tables by associativity index; the codes are the 4-bit encoding of the extended leaves.
inline constexpr auto AssociativityNames =
    std::to_array<std::string_view>({"None", "Direct", "2-Way", "4-Way", "8-Way", "16-Way", "Full"});
static_assert(AssociativityNames.size() == 7, "AssociativityNames has a row too many or too few");
inline constexpr auto AssociativityCodes = std::to_array<uint8_t>({0, 1, 2, 4, 6, 8, 15});
static_assert(AssociativityCodes.size() == 7, "AssociativityCodes has a row too many or too few");

enum AssociativityIndex : uint8_t {
  AssocNone = 0,
  AssocDirect,
  Assoc2Way,
  Assoc4Way,
  Assoc8Way,
  Assoc16Way,
  AssocFull
};

// The associativity whose code it is; "None" for a code outside the seven.
constexpr uint8_t AssociativityOfCode(uint32_t code) {
  for (size_t i = 0; i < AssociativityCodes.size(); ++i)
    if (AssociativityCodes[i] == code) return static_cast<uint8_t>(i);
  return AssocNone;
}

struct TCacheDescriptorInfo {
  uint8_t Descriptor;
  uint8_t Kind;
  uint8_t Associativity;
  uint32_t Size;  // kilobytes
  uint32_t LineSize;
};

// Row order matters: when several rows of one kind are reported, the last one wins, so 0x40 ("no
// cache") after 0x3C hides it, and 0x43 after 0x40 shows.
inline constexpr auto CacheDescriptorTable = std::to_array<TCacheDescriptorInfo>({
    {0x06, Level1Code, Assoc4Way, 8, 32},     {0x08, Level1Code, Assoc4Way, 16, 32},
    {0x30, Level1Code, Assoc8Way, 32, 64},    {0x0A, Level1Data, Assoc2Way, 8, 32},
    {0x0C, Level1Data, Assoc4Way, 16, 32},    {0x2C, Level1Data, Assoc8Way, 32, 64},
    {0x66, Level1Data, Assoc4Way, 8, 64},     {0x67, Level1Data, Assoc4Way, 16, 64},
    {0x68, Level1Data, Assoc4Way, 32, 64},    {0x39, Level2Cache, Assoc4Way, 128, 64},
    {0x3B, Level2Cache, Assoc2Way, 128, 64},  {0x3C, Level2Cache, Assoc4Way, 256, 64},
    {0x40, Level2Cache, AssocNone, 0, 0},     {0x41, Level2Cache, Assoc4Way, 128, 32},
    {0x42, Level2Cache, Assoc4Way, 256, 32},  {0x43, Level2Cache, Assoc4Way, 512, 32},
    {0x44, Level2Cache, Assoc4Way, 1024, 32}, {0x45, Level2Cache, Assoc4Way, 2048, 32},
    {0x79, Level2Cache, Assoc8Way, 128, 64},  {0x7A, Level2Cache, Assoc8Way, 256, 64},
    {0x7B, Level2Cache, Assoc8Way, 512, 64},  {0x7C, Level2Cache, Assoc8Way, 1024, 64},
    {0x82, Level2Cache, Assoc8Way, 256, 32},  {0x83, Level2Cache, Assoc8Way, 512, 32},
    {0x84, Level2Cache, Assoc8Way, 1024, 32}, {0x85, Level2Cache, Assoc8Way, 2048, 32},
    {0x86, Level2Cache, Assoc4Way, 512, 64},  {0x87, Level2Cache, Assoc8Way, 1024, 64},
    {0x22, Level3Cache, Assoc4Way, 512, 64},  {0x23, Level3Cache, Assoc8Way, 1024, 64},
    {0x25, Level3Cache, Assoc8Way, 2048, 64}, {0x29, Level3Cache, Assoc8Way, 4096, 64},
    {0x40, Level3Cache, AssocNone, 0, 0},     {0x70, TraceCache, Assoc8Way, 12, 0},
    {0x71, TraceCache, Assoc8Way, 16, 0},     {0x72, TraceCache, Assoc8Way, 32, 0},
});
static_assert(CacheDescriptorTable.size() == 36, "CacheDescriptorTable has a row too many or too few");

}  // namespace kelcpu
