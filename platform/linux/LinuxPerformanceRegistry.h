#pragma once
// The performance data of this system, over a source of /proc/stat's text: the shipped programs
// read the file, tests hand in texts in which processors go offline and come back.

#include <functional>

#include "platform/PerformanceRegistry.h"
#include "platform/linux/ProcStat.h"

namespace zelvo::platform {

using ProcStatSource = std::function<ProcStatText()>;

Ref<IPerformanceRegistry> MakeLinuxPerformanceRegistry(ProcStatSource source);

}  // namespace zelvo::platform
