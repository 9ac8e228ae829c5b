#pragma once
// The operating system's performance data as the usage sampler asks for it: the version record
// that tells the two families apart, the performance value under HKEY_PERFORMANCE_DATA (NT) and
// the statistics keys under HKEY_DYN_DATA (9x).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

// Registry result codes.
constexpr int32_t kErrorSuccess = 0;
constexpr int32_t kErrorFileNotFound = 2;
constexpr int32_t kErrorMoreData = 234;

// Registry access rights.
constexpr uint32_t kKeyRead = 0x20019;
constexpr uint32_t kKeyAllAccess = 0xF003F;

// Platform identifiers of the version record.
constexpr uint32_t kVerPlatformWin32s = 0;
constexpr uint32_t kVerPlatformWin32Windows = 1;
constexpr uint32_t kVerPlatformWin32Nt = 2;

struct OsVersionInfo {
  uint32_t OSVersionInfoSize = sizeof(OsVersionInfo);  // the caller states the record it hands in
  uint32_t MajorVersion = 0;
  uint32_t MinorVersion = 0;
  uint32_t BuildNumber = 0;
  uint32_t PlatformId = 0;
  char CSDVersion[128] = {};
};
static_assert(sizeof(OsVersionInfo) == 148);

// An open key under HKEY_DYN_DATA; closed with its last reference.
class IDynDataKey : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x44796e4b65790001ULL};
  // Reads a value into `data`; `size` comes in as the room offered and goes out as the bytes read.
  virtual int32_t QueryValue(std::string_view name, std::span<uint8_t> data, uint32_t& size) = 0;
};

class IPerformanceRegistry : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x50657266526567ULL};
  // Fills the record; false when the record size it states is not one the system knows.
  virtual bool GetVersionEx(OsVersionInfo& info) = 0;
  // Reads a value of HKEY_PERFORMANCE_DATA into `buffer`; `size` goes out as the bytes returned.
  // kErrorMoreData when the answer does not fit: nothing is returned then.
  virtual int32_t QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer, uint32_t& size) = 0;
  // Opens a key under HKEY_DYN_DATA; empty when it cannot be opened.
  virtual Ref<IDynDataKey> OpenDynDataKey(std::string_view path, uint32_t access) = 0;
  // A result code of QueryPerformanceValue in words; empty when the system has none for it.
  virtual std::string ErrorText(int32_t code) = 0;
};

inline IPerformanceRegistry& PerformanceRegistry() { return Use<IPerformanceRegistry>(); }

}  // namespace zelvo::platform
