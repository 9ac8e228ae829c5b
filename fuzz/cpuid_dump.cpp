// Arbitrary bytes as a CPUID dump: the reader either builds tables or names what it cannot read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/simulated/CpuidDump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto tables =
        zelvo::platform::ParseCpuidDump(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (tables.empty()) __builtin_trap();  // a successful read always has a processor
  } catch (const zelvo::platform::CpuidDumpError&) {
  }
  return 0;
}
