/*
 * Turns the host's processor record into display text: an architecture name looked up by code, an
 * Intel processor type looked up by number, and the processor count. GetArchitecture keeps one
 * snapshot for the whole run.
 */
#include "sysinfo/GetArchitecture.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zelvo::sysinfo {
namespace {

struct ArchitectureName {
  uint16_t Code;
  std::string_view Name;
};

constexpr std::array kArchitectureNames{
    ArchitectureName{platform::kArchitectureIntel, "Intel Processor Architecture"},
    ArchitectureName{platform::kArchitectureMips, "MIPS Processor Architecture"},
    ArchitectureName{platform::kArchitectureAlpha, "DEC ALPHA Processor Architecture"},
    ArchitectureName{platform::kArchitecturePpc, "PPC Processor Architecture"},
    ArchitectureName{platform::kArchitectureUnknown, "Unknown Processor Architecture"},
};

struct ProcessorTypeName {
  uint32_t Type;
  std::string_view Name;
};

// Only the Intel architecture names its processor types.
constexpr std::array kIntelProcessorTypes{
    ProcessorTypeName{386, "80386"},
    ProcessorTypeName{486, "80486"},
    ProcessorTypeName{586, "Pentium"},
};

}  // namespace

ArchitectureSnapshot TakeArchitectureSnapshot(platform::ISystemHost& host) {
  const platform::ProcessorSummary summary = host.Processors();
  ArchitectureSnapshot snapshot;
  // A count above INT32_MAX is capped there rather than wrapping negative.
  snapshot.SystemProcessorCount = static_cast<int32_t>(std::min<uint32_t>(summary.ProcessorCount, INT32_MAX));
  // A code missing from the table leaves the name empty.
  for (const ArchitectureName& a : kArchitectureNames)
    if (a.Code == summary.ArchitectureCode) snapshot.SystemArchitecture = a.Name;
  // Any other architecture keeps "Unknown" as its type; for Intel, type 586 gives "Pentium" and
  // 686 stays "Unknown".
  if (summary.ArchitectureCode == platform::kArchitectureIntel)
    for (const ProcessorTypeName& t : kIntelProcessorTypes)
      if (t.Type == summary.ProcessorType) snapshot.SystemProcessorType = t.Name;
  return snapshot;
}

const ArchitectureSnapshot& GetArchitecture() {
  // A function-local static, so the host is asked once, on the first call, and that start is
  // thread-safe in C++11.
  static const ArchitectureSnapshot snapshot = TakeArchitectureSnapshot(platform::SystemHost());
  return snapshot;
}

}  // namespace zelvo::sysinfo
