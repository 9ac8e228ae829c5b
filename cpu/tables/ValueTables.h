#pragma once
// The texts of the value objects: the units a size is shown in, and the words of a truth value.

#include <array>
#include <cstdint>

#include "text/StringTable.h"

namespace kelcpu {

struct TSizeUnitInfo {
  uint64_t From;  // smallest value shown in this unit
  long double Divisor;
  StrId Format;
};

// Largest unit first; the first whose lower bound the value reaches formats it. Below the last,
// the value is shown in bytes.
inline constexpr auto SizeUnits = std::to_array<TSizeUnitInfo>({
    {1073741824, 1073741824.0L, StrId::FmtGb},
    {1048576, 1048576.0L, StrId::FmtMb},
    {1024, 1024.0L, StrId::FmtKb},
});

// Each pair indexed by the truth value: false first.
inline constexpr std::array<StrId, 2> YesNoWords = {StrId::WordNo, StrId::WordYes};
inline constexpr std::array<StrId, 2> TrueFalseWords = {StrId::WordFalse, StrId::WordTrue};
inline constexpr std::array<StrId, 2> OnOffWords = {StrId::WordOff, StrId::WordOn};

}  // namespace kelcpu
