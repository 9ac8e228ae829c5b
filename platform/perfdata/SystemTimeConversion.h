#pragma once
// Calendar time records and 64-bit counts of 100-nanosecond units since 1601-01-01, both ways, as
// the system's time conversion does them.

#include <cstdint>

#include "platform/perfdata/PerfDataLayout.h"

namespace zelvo::platform {

// False, with `fileTime` untouched, when a field is out of its range (the day of the week is not
// looked at).
bool SystemTimeToFileTime(const SYSTEMTIME& time, int64_t& fileTime);

// The record for a count at or after 1601-01-01; a negative count gives that date.
SYSTEMTIME FileTimeToSystemTime(int64_t fileTime);

}  // namespace zelvo::platform
