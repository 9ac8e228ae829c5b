#pragma once
// The performance data of this system, over /proc/stat: the shipped programs read the file, tests
// and benchmarks hand in files or texts in which processors go offline and come back.

#include <functional>
#include <string>

#include "platform/PerformanceRegistry.h"
#include "platform/linux/ProcStat.h"

namespace zelvo::platform {

using ProcStatSource = std::function<ProcStatText()>;

// Each reading takes the next text from `source`.
Ref<IPerformanceRegistry> MakeLinuxPerformanceRegistry(ProcStatSource source);
// Each reading reads the file at `procStatPath` (the shipped programs: "/proc/stat").
Ref<IPerformanceRegistry> MakeLinuxPerformanceRegistry(const std::string& procStatPath);

}  // namespace zelvo::platform
