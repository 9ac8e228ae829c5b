// The system-information component and the load sampler on the Win32 backend, against the
// system's own answers.

#include "platform/windows/Win32.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/UserHive.h"
#include "support/ThisMachineLoad.h"
#include "sysinfo/SystemInfo.h"

namespace zelvo::sysinfo {
namespace {

std::string Answer(UINT(WINAPI* query)(char*, UINT)) {
  char text[MAX_PATH];
  return std::string(text, query(text, MAX_PATH));
}

TEST(WindowsSystemInfo, AgreesWithTheSystem) {
  const platform::UseRealBackend<platform::ISystemHost, platform::IUserHive> thisMachine;
  TSystemInfo info;
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  ASSERT_TRUE(::GlobalMemoryStatusEx(&memory));
  EXPECT_EQ(info.TotalPhysMemory(), std::min<uint64_t>(memory.ullTotalPhys >> 10, INT32_MAX));
  EXPECT_GT(info.AvailPhysMemory(), 0);
  EXPECT_LE(info.AvailPhysMemory(), info.TotalPhysMemory());
  EXPECT_LE(info.AvailSwapMemory(), info.TotalSwapMemory());

  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  EXPECT_EQ(info.NumberOfProcessors(), static_cast<int32_t>(system.dwNumberOfProcessors));
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(::GetVersionExA(&version));
  EXPECT_EQ(info.MajorVersion(), std::to_string(version.dwMajorVersion));
  EXPECT_EQ(info.BuildNumber(), std::to_string(version.dwBuildNumber));
  EXPECT_EQ(info.Platform(), "Windows NT");

  EXPECT_EQ(info.SystemDirectory(), Answer(::GetSystemDirectoryA));
  EXPECT_EQ(info.WindowsDirectory(), Answer(::GetWindowsDirectoryA));
  EXPECT_TRUE(info.TempDirectory().ends_with('\\')) << info.TempDirectory();
  EXPECT_NE(info.ComputerName(), "Unknown");
  EXPECT_NE(info.NetworkUserName(), "Unknown");

  HKEY owner = nullptr;
  EXPECT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\MICROSOFT\\MS SETUP (ACME)", 0, KEY_READ, &owner),
            ERROR_SUCCESS)
      << "the owner key is created at construction";
  ::RegCloseKey(owner);
}

// The processor object: from the performance data where it has one, else built from the kernel's
// times (Wine serves none); either way one instance per processor and the total.
TEST(WindowsPerformanceData, ProcessorObjectOfThisMachine) {
  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  testing::ExpectProcessorObjectOfThisMachine(system.dwNumberOfProcessors + 1);
}

}  // namespace
}  // namespace zelvo::sysinfo
