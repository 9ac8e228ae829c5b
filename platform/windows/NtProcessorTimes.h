#pragma once
// Each processor's idle, user and privileged times as the kernel counts them, asked of the native
// system interface. It answers where the performance data has no processor object.

#include <optional>
#include <vector>

#include "platform/perfdata/PerfDataBuilder.h"

namespace zelvo::platform {

// One entry per processor, named "0", "1", ...; empty when the system cannot say.
std::optional<std::vector<ProcessorTimes>> NtProcessorTimes();

}  // namespace zelvo::platform
