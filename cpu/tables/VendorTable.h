#pragma once
// The nine known processor vendors. The index of the matching row (1 to 9) is the vendor index by
// which names, features, caches, ratings and errata choose their vendor's behaviour.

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
});
static_assert(kVendorTable.size() == 10, "kVendorTable has a row too many or too few");

// The row of a vendor index; anything outside 1 to 9 reads as the unknown vendor.
constexpr const TCpuVendorInfo& VendorInfo(uint8_t index) {
  return kVendorTable[index >= 1 && index <= 9 ? index : uint8_t{VendorUnknown}];
}

// The vendor index of a 12-character id: exact and case-sensitive; 1 when no row matches.
constexpr uint8_t VendorIndexOf(std::string_view id) {
  for (uint8_t i = 1; i <= 9; ++i)
    if (kVendorTable[i].VendorId == id) return i;
  return VendorUnknown;
}

}  // namespace kelcpu
