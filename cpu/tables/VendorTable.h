#pragma once
// The known processor vendors. The index of the matching row is the vendor index by which names,
// features, caches, ratings and errata choose their vendor's behaviour.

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

// One row a vendor, in vendor-index order from 1: its VendorIndex enumerator (Vendor + name), then
// the fields of TCpuVendorInfo. A new vendor is one row at the end; the first nine keep their
// indexes, and the vendors of today follow them.
#define KELCPU_VENDORS(ROW)                                                \
  ROW(Unknown, "BadCpuVendor", "Unknown ", "Unknown Vendor", 0, 0)         \
  ROW(Intel, "GenuineIntel", "Intel ", "Intel Corporation", 1, 0)          \
  ROW(Amd, "AuthenticAMD", "AMD ", "Advanced Micro Devices", 2, 1)         \
  ROW(Cyrix, "CyrixInstead", "Cyrix ", "Via Technologies Inc", 3, 2)       \
  ROW(Centaur, "CentaurHauls", "Via ", "Via Technologies Inc", 0, 1)       \
  ROW(NexGen, "NexGenDriven", "NexGen ", "NexGen Inc", 0, 0)               \
  ROW(Umc, "UMC UMC UMC ", "UMC ", "United Microelectronics Corp", 0, 0)   \
  ROW(Rise, "RiseRiseRise", "Rise ", "Rise Technology", 0, 0)              \
  ROW(Transmeta, "GenuineTMx86", "Transmeta ", "Transmeta", 2, 1)          \
  /* AMD's designs: AMD's styles */                                        \
  ROW(Hygon, "HygonGenuine", "Hygon ", "Chengdu Haiguang IC Design", 2, 1) \
  /* Centaur's designs: Centaur's styles */                                \
  ROW(Zhaoxin, "  Shanghai  ", "Zhaoxin ", "Shanghai Zhaoxin Semiconductor", 0, 1)

#define KELCPU_VENDOR_INDEX(name, ...) Vendor##name,
#define KELCPU_VENDOR_ROW(name, ...) TCpuVendorInfo{__VA_ARGS__},

enum VendorIndex : uint8_t { VendorNone = 0, KELCPU_VENDORS(KELCPU_VENDOR_INDEX) };

// Row 0 is unused so that the vendor index reads the table directly.
inline constexpr std::array VendorTable = {TCpuVendorInfo{"", "", "", 0, 0}, KELCPU_VENDORS(KELCPU_VENDOR_ROW)};

#undef KELCPU_VENDOR_ROW
#undef KELCPU_VENDOR_INDEX
#undef KELCPU_VENDORS

inline constexpr uint8_t kLastVendor = VendorTable.size() - 1;

// The row of a vendor index; anything outside the table reads as the unknown vendor.
constexpr const TCpuVendorInfo& VendorInfo(uint8_t index) {
  return VendorTable[index >= 1 && index <= kLastVendor ? index : uint8_t{VendorUnknown}];
}

// AMD and the vendors that build on its designs share its cache and topology leaves.
constexpr bool IsAmdLike(uint8_t index) { return index == VendorAmd || index == VendorHygon; }
// Intel and the vendors whose processors describe caches and topology in Intel's leaves.
constexpr bool IsIntelLike(uint8_t index) { return index == VendorIntel || index == VendorZhaoxin; }

// The vendor index of a 12-character id: exact and case-sensitive; 1 when no row matches.
constexpr uint8_t VendorIndexOfId(std::string_view id) {
  for (uint8_t i = 1; i <= kLastVendor; ++i)
    if (VendorTable[i].VendorId == id) return i;
  return VendorUnknown;
}

}  // namespace kelcpu
