#pragma once
// The names of a processor's topology: the hybrid core types and the leaves the topology came from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelcpu {

struct TCoreTypeInfo {
  uint8_t Code;  // leaf 0x1A EAX bits 31-24
  std::string_view Name;
};

inline constexpr auto CoreTypes = std::to_array<TCoreTypeInfo>({{0x20, "Efficient"}, {0x40, "Performance"}});

// Which leaves the topology came from.
enum class TTopologySource : uint8_t { Leaf1 = 0, Leaf0B = 1, Leaf1F = 2, AmdExtended = 3 };

// By TTopologySource.
inline constexpr auto TopologySourceNames =
    std::to_array<std::string_view>({"leaf 1", "leaf 0xB", "leaf 0x1F", "leaves 0x80000008/0x8000001E"});
static_assert(TopologySourceNames.size() == static_cast<size_t>(TTopologySource::AmdExtended) + 1,
              "TopologySourceNames needs one row per source");

}  // namespace kelcpu
