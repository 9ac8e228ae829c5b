#pragma once
// The project's reference dumps (tests/data/cpuid-dumps), read by name. A missing file throws, so
// a test without its data fails.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"

namespace zelvo::testing {

inline std::vector<CpuidTable> ReferenceDump(const std::string& name) {
  const std::string path = std::string(ZELVO_DUMPS_DIR) + "/" + name;
  if (!std::ifstream(path)) throw std::runtime_error("missing test data: " + path);
  return zelvo::platform::ReadCpuidDump(path);
}

}  // namespace zelvo::testing
