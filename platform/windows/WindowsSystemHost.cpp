// The running Windows system: system information, the version record, the memory status, the
// computer and user names and the three folders, each as the system reports it.

#include <vector>

#include "platform/SystemHost.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

using GlobalMemoryStatusExEntry = BOOL(WINAPI*)(MEMORYSTATUSEX*);

// The name queries' buffers: room for the longest name the system gives and its terminator.
constexpr DWORD kComputerNameRoom = MAX_COMPUTERNAME_LENGTH + 1;
constexpr UINT kFolderRoom = MAX_PATH;
constexpr DWORD kTempPathRoom = MAX_PATH + 1;

// A folder query's answer; empty when it failed or did not fit.
std::optional<std::string> FolderAnswer(const char* text, UINT length, UINT room) {
  if (length == 0 || length >= room) return std::nullopt;
  return std::string(text, length);
}

class TWindowsSystemHost final : public TInterfacedObject<ISystemHost> {
 public:
  ProcessorSummary Processors() override {
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    return {info.wProcessorArchitecture, info.dwProcessorType, info.dwNumberOfProcessors};
  }

  std::optional<OsVersion> Version() override {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!::GetVersionExA(&info)) return std::nullopt;
    return OsVersion{info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber, info.dwPlatformId};
  }

  // The extended query counts beyond 4 GB; systems before Windows 2000 have only the 32-bit one.
  MemoryStatus Memory() override {
    if (statusEx_ != nullptr) {
      MEMORYSTATUSEX status{};
      status.dwLength = sizeof status;
      if (statusEx_(&status))
        return {status.ullTotalPhys, status.ullAvailPhys, status.ullTotalPageFile, status.ullAvailPageFile};
    }
    MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    ::GlobalMemoryStatus(&status);
    return {status.dwTotalPhys, status.dwAvailPhys, status.dwTotalPageFile, status.dwAvailPageFile};
  }

  std::optional<std::string> ComputerName() override {
    char name[kComputerNameRoom];
    DWORD size = kComputerNameRoom;
    if (!::GetComputerNameA(name, &size)) return std::nullopt;
    return std::string(name, size);
  }

  std::optional<std::string> UserName() override {
    DWORD size = 0;
    ::GetUserNameA(nullptr, &size);  // fails, telling the room the name needs
    if (size == 0) return std::nullopt;
    std::vector<char> name(size);
    if (!::GetUserNameA(name.data(), &size) || size == 0) return std::nullopt;
    return std::string(name.data(), size - 1);  // the size counts the terminator
  }

  std::optional<std::string> SystemDirectory() override {
    char folder[kFolderRoom];
    return FolderAnswer(folder, ::GetSystemDirectoryA(folder, kFolderRoom), kFolderRoom);
  }

  std::optional<std::string> OsDirectory() override {
    char folder[kFolderRoom];
    return FolderAnswer(folder, ::GetWindowsDirectoryA(folder, kFolderRoom), kFolderRoom);
  }

  std::optional<std::string> TempDirectory() override {
    char folder[kTempPathRoom];
    return FolderAnswer(folder, ::GetTempPathA(kTempPathRoom, folder), kTempPathRoom);
  }

 private:
  GlobalMemoryStatusExEntry statusEx_ = SystemEntry<GlobalMemoryStatusExEntry>("KERNEL32.DLL", "GlobalMemoryStatusEx");
};

}  // namespace

template <>
Ref<ISystemHost> MakeSystemService<ISystemHost>() {
  return Make<ISystemHost, TWindowsSystemHost>();
}

}  // namespace zelvo::platform
