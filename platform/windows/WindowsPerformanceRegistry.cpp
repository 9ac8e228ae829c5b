// The performance data of this system: HKEY_PERFORMANCE_DATA on the NT family, the statistics
// keys of HKEY_DYN_DATA on the 9x family.
//
// Where the performance data comes without a processor object (counters disabled or damaged,
// or Wine, which serves none), the object is built from the kernel's own processor times in the
// same layout, so the sampler reads the load either way.

#include <algorithm>
#include <string>

#include "platform/PerformanceRegistry.h"
#include "platform/SystemHost.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/perfdata/PerfDataLayout.h"
#include "platform/windows/NtProcessorTimes.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

constexpr std::string_view kProcessorValue = "238";

// Whether the block holds an object with the processor's title index, looking at no byte
// outside it.
bool HasProcessorObject(std::span<const uint8_t> data) {
  PERF_DATA_BLOCK header;
  if (!ReadRecord(data, 0, header)) return false;
  uint64_t at = header.HeaderLength;
  for (uint32_t i = 0; i < header.NumObjectTypes; ++i) {
    PERF_OBJECT_TYPE object;
    if (!ReadRecord(data, at, object)) return false;
    if (object.ObjectNameTitleIndex == kProcessorObjectTitle) return true;
    if (object.TotalByteLength == 0) return false;
    at += object.TotalByteLength;
  }
  return false;
}

// The processor object built from the kernel's times; empty when the kernel cannot say.
std::optional<std::vector<uint8_t>> KernelProcessorBlock() {
  std::optional<std::vector<ProcessorTimes>> times = NtProcessorTimes();
  if (!times) return std::nullopt;
  PerfDataDescription description;
  const std::string host = Use<ISystemHost>().ComputerName().value_or("");
  description.SystemName.assign(host.begin(), host.end());
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  description.CollectionTime = static_cast<int64_t>((uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
  description.Objects.push_back(ProcessorObjectWithTotal(std::move(*times)));
  return BuildPerfData(description);
}

class TDynDataKey final : public TInterfacedObject<IDynDataKey> {
 public:
  explicit TDynDataKey(HKEY key) : key_(key) {}

  int32_t QueryValue(std::string_view name, std::span<uint8_t> data, uint32_t& size) override {
    const std::string valueName(name);
    DWORD room = std::min<DWORD>(size, static_cast<DWORD>(data.size()));
    const LONG result = ::RegQueryValueExA(key_.get(), valueName.c_str(), nullptr, nullptr, data.data(), &room);
    size = room;
    return result;
  }

 private:
  UniqueKey key_;
};

class TWindowsPerformanceRegistry final : public TInterfacedObject<IPerformanceRegistry> {
 public:
  // Releases what the performance libraries keep open for the key.
  ~TWindowsPerformanceRegistry() override { ::RegCloseKey(HKEY_PERFORMANCE_DATA); }

  int32_t QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer, uint32_t& size) override {
    const std::string name(valueName);
    DWORD got = static_cast<DWORD>(buffer.size());
    const LONG result = ::RegQueryValueExA(HKEY_PERFORMANCE_DATA, name.c_str(), nullptr, nullptr, buffer.data(), &got);
    if (result == ERROR_MORE_DATA) return kErrorMoreData;
    if (result == ERROR_SUCCESS) {
      size = got;
      if (valueName != kProcessorValue || HasProcessorObject(buffer.first(std::min<size_t>(got, buffer.size()))))
        return kErrorSuccess;
    }
    if (valueName != kProcessorValue) return result;
    const std::optional<std::vector<uint8_t>> block = KernelProcessorBlock();
    if (!block) return result;
    size = static_cast<uint32_t>(block->size());
    if (block->size() > buffer.size()) return kErrorMoreData;
    std::copy(block->begin(), block->end(), buffer.begin());
    return kErrorSuccess;
  }

  Ref<IDynDataKey> OpenDynDataKey(std::string_view path, uint32_t access) override {
    const std::string keyPath(path);
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_DYN_DATA, keyPath.c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
    return Make<IDynDataKey, TDynDataKey>(key);
  }

  // The registry's result codes are the system's error codes.
  std::string ErrorText(int32_t code) override { return Win32SystemText(static_cast<DWORD>(code)); }
};

}  // namespace

template <>
Ref<IPerformanceRegistry> MakeSystemService<IPerformanceRegistry>() {
  return Make<IPerformanceRegistry, TWindowsPerformanceRegistry>();
}

}  // namespace zelvo::platform
