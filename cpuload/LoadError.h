#pragma once
// The sampler's errors: the general exception carrying one of the library's messages.

#include <string>

#include "text/StringTable.h"

namespace kelcpu {

[[noreturn]] void RaiseLoadError(StrId message);
[[noreturn]] void RaiseLoadError(std::string message);

}  // namespace kelcpu
