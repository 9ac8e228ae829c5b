#pragma once
// The operating system's performance data as the usage sampler asks for it: the performance
// value under HKEY_PERFORMANCE_DATA (NT) and the statistics keys under HKEY_DYN_DATA (9x). The
// system host's version tells which of the two a system serves.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/RefCounted.h"
#include "platform/Service.h"
#include "platform/SystemHost.h"

namespace zelvo::platform {

// Registry result codes.
constexpr int32_t kErrorSuccess = 0;
constexpr int32_t kErrorFileNotFound = 2;
constexpr int32_t kErrorMoreData = 234;

// Registry access rights.
constexpr uint32_t kKeyRead = 0x20019;
constexpr uint32_t kKeyAllAccess = 0xF003F;

// Whether a system of this family serves the processor object under HKEY_PERFORMANCE_DATA rather
// than the 9x statistics keys: the NT family does, and so does Linux, whose backend builds the
// object the NT way.
constexpr bool ServesPerformanceData(uint32_t platformId) {
  return platformId == kPlatformWindowsNt || platformId == kPlatformLinux;
}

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
