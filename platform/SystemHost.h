#pragma once
// The machine and the operating system as the system-information component asks about them:
// processor architecture, version, memory, names and well-known folders.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

// Architecture codes, as the system-information query numbers them.
constexpr uint16_t kArchitectureIntel = 0;
constexpr uint16_t kArchitectureMips = 1;
constexpr uint16_t kArchitectureAlpha = 2;
constexpr uint16_t kArchitecturePpc = 3;
constexpr uint16_t kArchitectureArm = 5;
constexpr uint16_t kArchitectureIa64 = 6;
constexpr uint16_t kArchitectureAmd64 = 9;
constexpr uint16_t kArchitectureArm64 = 12;
constexpr uint16_t kArchitectureUnknown = 0xFFFF;

// Operating-system families, as the version query numbers them.
constexpr uint32_t kPlatformWin32s = 0;
constexpr uint32_t kPlatformWindows9x = 1;
constexpr uint32_t kPlatformWindowsNt = 2;
constexpr uint32_t kPlatformLinux = 0x100;

struct ProcessorSummary {
  uint16_t ArchitectureCode = kArchitectureUnknown;
  uint32_t ProcessorType = 0;  // 386, 486 or 586 on 32-bit x86, else 0
  uint32_t ProcessorCount = 1;
};

struct OsVersion {
  uint32_t Major = 0;
  uint32_t Minor = 0;
  uint32_t Build = 0;
  uint32_t PlatformId = 0;
};

// Byte counts, full 64-bit.
struct MemoryStatus {
  uint64_t TotalPhys = 0;
  uint64_t AvailPhys = 0;
  uint64_t TotalSwap = 0;
  uint64_t AvailSwap = 0;
};

class ISystemHost : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000004ULL, 0x53797374656d4873ULL};
  virtual ProcessorSummary Processors() = 0;
  // Each is empty when the system cannot tell.
  virtual std::optional<OsVersion> Version() = 0;
  virtual MemoryStatus Memory() = 0;
  virtual std::optional<std::string> ComputerName() = 0;
  virtual std::optional<std::string> UserName() = 0;
  virtual std::optional<std::string> SystemDirectory() = 0;
  virtual std::optional<std::string> OsDirectory() = 0;
  // Ends with the path separator.
  virtual std::optional<std::string> TempDirectory() = 0;
};

inline ISystemHost& SystemHost() { return Use<ISystemHost>(); }

}  // namespace zelvo::platform
