/*
 * Looks up AMD model ratings by picking the rating table whose level-2 size matches, then scanning
 * that table for the exact normalised speed.
 */
#include "cpu/ModelRating.h"

#include "cpu/tables/VendorTable.h"

namespace kelcpu {

std::string RatingOf(std::span<const TMappingInfo> table, uint32_t mhz) {
  for (const TMappingInfo& row : table)
    if (row.Mhz == mhz) return std::string(LoadStr(row.Rating));
  return {};
}

std::string ModelRatingFor(uint8_t vendorIndex, uint32_t normalisedMhz, uint32_t level2Bytes) {
  if (vendorIndex != VendorAmd) return {};
  // Sizes are compared in whole kilobytes, rounded down, so 262144 bytes counts as 256 and 262143
  // counts as 255.
  for (const TRatingTableChoice& choice : RatingTablesByLevel2)
    if (level2Bytes / 1024 == choice.Level2Kb) return RatingOf(choice.Table, normalisedMhz);
  return {};
}

}  // namespace kelcpu
