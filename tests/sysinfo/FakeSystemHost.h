#pragma once
// A system host that answers with whatever the test puts in it.

#include "platform/SystemHost.h"

namespace zelvo::testing {

class TFakeSystemHost final : public TInterfacedObject<platform::ISystemHost> {
 public:
  platform::ProcessorSummary processors;
  platform::OsVersion version;
  platform::MemoryStatus memory;
  // Added to the available memory after each reading, as on a busy machine.
  int64_t availDriftPerRead = 0;
  std::optional<std::string> computerName = "box", userName = "ann", systemDirectory = "/usr/lib", osDirectory = "/usr",
                             tempDirectory = "/tmp/";

  platform::ProcessorSummary Processors() override { return processors; }
  platform::OsVersion Version() override { return version; }
  platform::MemoryStatus Memory() override {
    const platform::MemoryStatus read = memory;
    memory.AvailPhys += static_cast<uint64_t>(availDriftPerRead);
    return read;
  }
  std::optional<std::string> ComputerName() override { return computerName; }
  std::optional<std::string> UserName() override { return userName; }
  std::optional<std::string> SystemDirectory() override { return systemDirectory; }
  std::optional<std::string> OsDirectory() override { return osDirectory; }
  std::optional<std::string> TempDirectory() override { return tempDirectory; }
};

}  // namespace zelvo::testing
