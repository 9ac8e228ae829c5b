#pragma once
// The system host and user hive that the windows' system-information part reads, faked for the
// length of a test.

#include <cstdint>

#include "platform/Service.h"
#include "platform/UserHive.h"
#include "settings/TempFolder.h"
#include "sysinfo/FakeSystemHost.h"

namespace zelvo::test {

class FakeDesktop {
 public:
  // Kilobytes, as the system-information part reports them.
  void SetMemory(std::uint64_t totalKb, std::uint64_t availKb) {
    host_->memory.TotalPhys = totalKb * 1024;
    host_->memory.AvailPhys = availKb * 1024;
  }
  // Available memory moves by this many kilobytes after each reading.
  void SetMemoryDrift(std::int64_t kbPerRead) { host_->availDriftPerRead = kbPerRead * 1024; }

 private:
  zelvo::testing::TempFolder hiveFolder_;
  platform::ScopedService<platform::IUserHive> hive_{platform::MakeFolderUserHive(hiveFolder_.Path())};
  Ref<zelvo::testing::TFakeSystemHost> host_{new zelvo::testing::TFakeSystemHost};
  platform::ScopedService<platform::ISystemHost> hostSlot_{host_};
};

}  // namespace zelvo::test
