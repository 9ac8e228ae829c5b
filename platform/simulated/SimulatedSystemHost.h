#pragma once
// A system host that answers with whatever its owner puts in it: the processors, version, memory,
// names and folders a test or a replay wants.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/SystemHost.h"

namespace zelvo::platform {

class TSimulatedSystemHost final : public TInterfacedObject<ISystemHost> {
 public:
  // Windows XP's version record: a family the load sampler reads as NT.
  static constexpr OsVersion kWindowsXp{5, 1, 2600, kPlatformWindowsNt};
  // Windows 98 SE's: the 9x family, read through the statistics keys.
  static constexpr OsVersion kWindows98{4, 10, 2222, kPlatformWindows9x};

  ProcessorSummary processors;
  std::optional<OsVersion> version = OsVersion{};
  MemoryStatus memory;
  // Added to the available memory after each reading, as on a busy machine.
  int64_t availDriftPerRead = 0;
  std::optional<std::string> computerName = "box", userName = "ann", systemDirectory = "/usr/lib", osDirectory = "/usr",
                             tempDirectory = "/tmp/";

  ProcessorSummary Processors() override { return processors; }
  std::optional<OsVersion> Version() override { return version; }
  MemoryStatus Memory() override;
  std::optional<std::string> ComputerName() override { return computerName; }
  std::optional<std::string> UserName() override { return userName; }
  std::optional<std::string> SystemDirectory() override { return systemDirectory; }
  std::optional<std::string> OsDirectory() override { return osDirectory; }
  std::optional<std::string> TempDirectory() override { return tempDirectory; }
};

}  // namespace zelvo::platform
