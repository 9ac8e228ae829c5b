/*
 * Gathers the machine's facts for TSystemInfo. The constructor fixes the version, the platform
 * name, the registered owner and the processor snapshot as strings. The memory, name and folder
 * getters ask the system host anew on each call and turn failure into a fallback text. Memory
 * comes as byte counts from the host and leaves here as capped kilobytes.
 */
#include "sysinfo/SystemInfo.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/SystemHost.h"
#include "platform/UserHive.h"

namespace zelvo::sysinfo {
namespace {

struct PlatformName {
  uint32_t Id;
  std::string_view Name;
};

constexpr std::array kPlatformNames{
    PlatformName{platform::kPlatformWin32s, "Win 32s under Windows 3.1"},
    PlatformName{platform::kPlatformWindows9x, "Windows 95"},
    PlatformName{platform::kPlatformWindowsNt, "Windows NT"},
    PlatformName{platform::kPlatformLinux, "Linux"},
};

constexpr std::string_view kOwnerKey = "SOFTWARE\\MICROSOFT\\MS SETUP (ACME)";
constexpr std::string_view kOwnerSubKey = "USER INFO";
constexpr std::string_view kUserNameValue = "DefName";
constexpr std::string_view kCompanyNameValue = "DefCompany";

// An id absent from the table yields an empty name.
std::string PlatformNameOf(uint32_t id) {
  for (const PlatformName& p : kPlatformNames)
    if (p.Id == id) return std::string(p.Name);
  return {};
}

// The text of a registered-owner value: up to its first zero character, nothing expanded.
std::string OwnerText(const Ref<platform::IHiveKey>& key, std::string_view name, std::string_view fallback) {
  // No key or no value falls back to the default text, but a value that exists and is empty gives
  // an empty string.
  if (!key) return std::string(fallback);
  std::optional<platform::HiveValue> value = key->ReadValue(name);
  if (!value) return std::string(fallback);
  if (value->Data.empty()) return {};
  // Multi-string and every non-text type throw, so a stray registry entry surfaces as an error
  // rather than as garbage text.
  if (value->Type != platform::HiveValueType::Text && value->Type != platform::HiveValueType::ExpandableText)
    throw SystemInfoError("Invalid data type for '" + std::string(name) + "'");
  // Cuts at the first zero character, or keeps the whole text when it has none: stored "Ann\0"
  // gives "Ann".
  return value->Data.substr(0, value->Data.find('\0'));
}

// Byte counts as kilobytes in a signed 32-bit figure, saturating rather than wrapping.
int32_t Kilobytes(uint64_t bytes) { return static_cast<int32_t>(std::min<uint64_t>(bytes >> 10, INT32_MAX)); }

}  // namespace

// May throw SystemInfoError from OwnerText, after the version fields are already set.
TSystemInfo::TSystemInfo(const ArchitectureSnapshot& architecture) {
  // A system that cannot tell reads as version 0.0.0 of family 0, as the zeroed record would.
  const platform::OsVersion version = platform::SystemHost().Version().value_or(platform::OsVersion{});
  majorVersion_ = std::to_string(version.Major);
  minorVersion_ = std::to_string(version.Minor);
  buildNumber_ = std::to_string(version.Build);
  platform_ = PlatformNameOf(version.PlatformId);

  {
    // CreateKey makes the key under the current user's hive when it is absent, so reading the
    // owner can add an empty key.
    Ref<platform::IHiveKey> key = platform::UserHive().CreateKey(kOwnerKey);
    // The subkey is opened for reading only; when either step fails, OwnerText receives null and
    // both owner fields take their defaults.
    Ref<platform::IHiveKey> owner = key ? key->OpenSubKey(kOwnerSubKey) : nullptr;
    regUserName_ = OwnerText(owner, kUserNameValue, kDefaultRegUserName);
    regCompanyName_ = OwnerText(owner, kCompanyNameValue, kDefaultRegCompanyName);
  }

  architecture_ = architecture.SystemArchitecture;
  processorType_ = architecture.SystemProcessorType;
  numberOfProcessors_ = architecture.SystemProcessorCount;
}

// Each getter takes its own memory reading, so total and available read separately can come from
// different moments. 8 GiB is 8589934592 bytes, shifted by 10 to 8388608 kilobytes; anything from
// 2 TiB up reads as 2147483647.
int32_t TSystemInfo::TotalPhysMemory() const { return Kilobytes(platform::SystemHost().Memory().TotalPhys); }
int32_t TSystemInfo::AvailPhysMemory() const { return Kilobytes(platform::SystemHost().Memory().AvailPhys); }
// One reading serves both figures, so available can never exceed the total it was read with.
TSystemInfo::PhysMemoryFigures TSystemInfo::PhysMemory() const {
  const platform::MemoryStatus status = platform::SystemHost().Memory();
  return {Kilobytes(status.TotalPhys), Kilobytes(status.AvailPhys)};
}
int32_t TSystemInfo::TotalSwapMemory() const { return Kilobytes(platform::SystemHost().Memory().TotalSwap); }
int32_t TSystemInfo::AvailSwapMemory() const { return Kilobytes(platform::SystemHost().Memory().AvailSwap); }

std::string TSystemInfo::ComputerName() const {
  // A failed query reads as "Unknown", while a failed folder query below reads as an empty string.
  return platform::SystemHost().ComputerName().value_or(std::string(kUnknownName));
}
std::string TSystemInfo::NetworkUserName() const {
  return platform::SystemHost().UserName().value_or(std::string(kUnknownName));
}
std::string TSystemInfo::SystemDirectory() const { return platform::SystemHost().SystemDirectory().value_or(""); }
std::string TSystemInfo::WindowsDirectory() const { return platform::SystemHost().OsDirectory().value_or(""); }
std::string TSystemInfo::TempDirectory() const { return platform::SystemHost().TempDirectory().value_or(""); }

}  // namespace zelvo::sysinfo
