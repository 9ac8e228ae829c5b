/*
 * Reads each processor's kernel counters through NtQuerySystemInformation, looked up at run time,
 * into a fixed array of 64 records. Each filled record becomes a ProcessorTimes entry of idle,
 * user and kernel-minus-idle time, named by its index.
 */
#include "platform/windows/NtProcessorTimes.h"

#include <array>
#include <string>

#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

constexpr ULONG kSystemProcessorPerformanceInformation = 8;
constexpr size_t kMostProcessors = 64;  // what one affinity mask can name

// The kernel's record for one processor; its kernel time includes the idle time.
struct ProcessorPerformance {
  LARGE_INTEGER IdleTime;
  LARGE_INTEGER KernelTime;
  LARGE_INTEGER UserTime;
  LARGE_INTEGER DpcTime;
  LARGE_INTEGER InterruptTime;
  ULONG InterruptCount;
};
static_assert(sizeof(ProcessorPerformance) == 48);

using NtQuerySystemInformationEntry = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);

}  // namespace

std::optional<std::vector<ProcessorTimes>> NtProcessorTimes() {
  // Looked up once per process; where the entry is absent, every call answers nullopt.
  static const auto query = SystemEntry<NtQuerySystemInformationEntry>("NTDLL.DLL", "NtQuerySystemInformation");
  if (query == nullptr) return std::nullopt;
  std::array<ProcessorPerformance, kMostProcessors> records{};
  ULONG returned = 0;
  // A negative status means failure; how many records were filled comes from the returned byte
  // count, not from the array size.
  if (query(kSystemProcessorPerformanceInformation, records.data(), sizeof records, &returned) < 0) return std::nullopt;
  // For example, 96 returned bytes give 96 / 48 = 2 processors; the count is capped at the array's
  // 64.
  const size_t count = std::min<size_t>(returned / sizeof(ProcessorPerformance), records.size());
  if (count == 0) return std::nullopt;
  std::vector<ProcessorTimes> times;
  for (size_t i = 0; i < count; ++i) {
    const ProcessorPerformance& r = records[i];
    const std::string name = std::to_string(i);
    // Privileged time is kernel time less idle time, since the kernel's figure includes idle.
    times.push_back({std::u16string(name.begin(), name.end()), r.IdleTime.QuadPart, r.UserTime.QuadPart,
                     r.KernelTime.QuadPart - r.IdleTime.QuadPart});
  }
  return times;
}

}  // namespace zelvo::platform
