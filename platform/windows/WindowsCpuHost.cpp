// The real processors on Windows: CPUID, the process affinity mask, and the setter looked up in
// its system library at run time (the 9x family has none).

#include <cpuid.h>

#include <string>

#include "platform/CpuHost.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

using SetProcessAffinityMaskEntry = BOOL(WINAPI*)(HANDLE, DWORD_PTR);
using GetCurrentProcessorNumberEntry = DWORD(WINAPI*)();

constexpr uint32_t kMaskBits = sizeof(DWORD_PTR) * 8;

CpuSet SetOfMask(DWORD_PTR mask) {
  CpuSet s;
  for (uint32_t cpu = 0; cpu < kMaskBits; ++cpu)
    if ((mask >> cpu & 1) != 0) s.Add(cpu);
  return s;
}

// Processors beyond the mask's width belong to other processor groups, which the process mask
// cannot name; they are left out.
DWORD_PTR MaskOfSet(const CpuSet& set) {
  DWORD_PTR mask = 0;
  for (uint32_t cpu = 0; cpu < kMaskBits; ++cpu)
    if (set.Has(cpu)) mask |= DWORD_PTR{1} << cpu;
  return mask;
}

class TWindowsCpuHost final : public TInterfacedObject<ICpuHost> {
 public:
  CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) override {
    CpuidRegisters r;
    __cpuid_count(leaf, subleaf, r.Eax, r.Ebx, r.Ecx, r.Edx);
    return r;
  }

  uint32_t ProcessorCount() override {
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    return info.dwNumberOfProcessors > 0 ? info.dwNumberOfProcessors : 1;
  }

  // Windows numbers its processors without holes.
  uint32_t ProcessorNumber(uint32_t index) override { return index; }

  CpuSet Affinity() override {
    DWORD_PTR process = 0, system = 0;
    if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system)) return {};
    return SetOfMask(process);
  }

  // Windows XP has no such entry: processor 0 is the answer there.
  uint32_t CurrentProcessor() const override { return currentProcessor_ != nullptr ? currentProcessor_() : 0; }

  AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) override {
    const std::string libraryName(library), entryName(entry);
    const auto set = SystemEntry<SetProcessAffinityMaskEntry>(libraryName.c_str(), entryName.c_str());
    if (set == nullptr) return {};
    // A refused mask leaves the process where it was.
    return [set](const CpuSet& wanted) {
      if (const DWORD_PTR mask = MaskOfSet(wanted); mask != 0) set(::GetCurrentProcess(), mask);
    };
  }

  // A process whose mask no longer holds the processor it runs on moves at its next scheduling;
  // giving the time slice away makes that happen before the CPUID.
  void YieldTimeSlice() override { ::Sleep(0); }

 private:
  GetCurrentProcessorNumberEntry currentProcessor_ =
      SystemEntry<GetCurrentProcessorNumberEntry>("KERNEL32.DLL", "GetCurrentProcessorNumber");
};

}  // namespace

template <>
Ref<ICpuHost> MakeSystemService<ICpuHost>() {
  return Make<ICpuHost, TWindowsCpuHost>();
}

}  // namespace zelvo::platform
