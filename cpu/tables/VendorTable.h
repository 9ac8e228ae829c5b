#pragma once
// The known processor vendors. The index of the matching row (1 to 11) is the vendor index by which
// names, features, caches, ratings and errata choose their vendor's behaviour. The vendors of today
// come after the first nine, which keep their indexes.

#include <array>
#include <cstdint>
#include <string_view>

namespace kelcpu {

struct TCpuVendorInfo {
  std::string_view VendorId;    // the 12 characters of leaf 0 in EBX, EDX, ECX
  std::string_view NamePrefix;  // put before generated names; ends in a blank
  std::string_view CompanyName;
  uint8_t FeatureStyle;  // 0 none, 1 Intel-style, 2 AMD-style, 3 Cyrix-style
  uint8_t CacheStyle;    // 1 extended leaves; 0 and 2 leaf-2 descriptors
};

enum VendorIndex : uint8_t {
  VendorUnknown = 1,
  VendorIntel = 2,
  VendorAmd = 3,
  VendorCyrix = 4,
  VendorCentaur = 5,
  VendorNexGen = 6,
  VendorUmc = 7,
  VendorRise = 8,
  VendorTransmeta = 9,
  VendorHygon = 10,    // AMD's designs: AMD's styles
  VendorZhaoxin = 11,  // Centaur's designs: Centaur's styles
};

// Row 0 is unused so that the vendor index reads the table directly.
inline constexpr auto kVendorTable = std::to_array<TCpuVendorInfo>({
    {"", "", "", 0, 0},
    {"BadCpuVendor", "Unknown ", "Unknown Vendor", 0, 0},
    {"GenuineIntel", "Intel ", "Intel Corporation", 1, 0},
    {"AuthenticAMD", "AMD ", "Advanced Micro Devices", 2, 1},
    {"CyrixInstead", "Cyrix ", "Via Technologies Inc", 3, 2},
    {"CentaurHauls", "Via ", "Via Technologies Inc", 0, 1},
    {"NexGenDriven", "NexGen ", "NexGen Inc", 0, 0},
    {"UMC UMC UMC ", "UMC ", "United Microelectronics Corp", 0, 0},
    {"RiseRiseRise", "Rise ", "Rise Technology", 0, 0},
    {"GenuineTMx86", "Transmeta ", "Transmeta", 2, 1},
    {"HygonGenuine", "Hygon ", "Chengdu Haiguang IC Design", 2, 1},
    {"  Shanghai  ", "Zhaoxin ", "Shanghai Zhaoxin Semiconductor", 0, 1},
});
static_assert(kVendorTable.size() == 12, "kVendorTable has a row too many or too few");

inline constexpr uint8_t kLastVendor = kVendorTable.size() - 1;

// The row of a vendor index; anything outside the table reads as the unknown vendor.
constexpr const TCpuVendorInfo& VendorInfo(uint8_t index) {
  return kVendorTable[index >= 1 && index <= kLastVendor ? index : uint8_t{VendorUnknown}];
}

// AMD and the vendors that build on its designs share its cache and topology leaves.
constexpr bool IsAmdLike(uint8_t index) { return index == VendorAmd || index == VendorHygon; }
// Intel and the vendors whose processors describe caches and topology in Intel's leaves.
constexpr bool IsIntelLike(uint8_t index) { return index == VendorIntel || index == VendorZhaoxin; }

// The vendor index of a 12-character id: exact and case-sensitive; 1 when no row matches.
constexpr uint8_t VendorIndexOfId(std::string_view id) {
  for (uint8_t i = 1; i <= kLastVendor; ++i)
    if (kVendorTable[i].VendorId == id) return i;
  return VendorUnknown;
}

}  // namespace kelcpu
