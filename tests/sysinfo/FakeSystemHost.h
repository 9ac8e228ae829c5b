#pragma once
// The simulated system host under the name the window tests still include.

#include "platform/simulated/SimulatedSystemHost.h"

namespace zelvo::testing {

using TFakeSystemHost = platform::TSimulatedSystemHost;

}  // namespace zelvo::testing
