#pragma once
// The model rating an AMD processor was sold with, from its normalised speed and level-2 size.

#include <cstdint>
#include <span>
#include <string>

#include "cpu/tables/SpeedTables.h"

namespace kelcpu {

// The rating of the first row of exactly this speed; empty when there is none.
std::string RatingOf(std::span<const TMappingInfo> table, uint32_t mhz);

// The rating an AMD processor (vendor index 3) of this speed and level-2 size in bytes was sold
// as; empty for any other vendor, cache size or speed.
std::string ModelRatingFor(uint8_t vendorIndex, uint32_t normalisedMhz, uint32_t level2Bytes);

}  // namespace kelcpu
