// The real processors: the CPUID instruction and the calling thread's affinity.
//
// Linux has no process-wide affinity mask; pinning the calling thread is what makes its next CPUID
// answer for the chosen processor, so the thread mask stands where a process mask would.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cpuid.h>

#include "platform/CpuHost.h"
#include "platform/linux/CpuList.h"

namespace zelvo::platform {
namespace {

constexpr std::string_view kSetterLibrary = "KERNEL32.DLL";
constexpr std::string_view kSetterEntry = "SetProcessAffinityMask";

class TLinuxCpuHost final : public TInterfacedObject<ICpuHost> {
 public:
  // The online list is read afresh at every count; keeping the file open spares an open and a
  // close at each of the many pinnings.
  TLinuxCpuHost() : online_(::open("/sys/devices/system/cpu/online", O_RDONLY | O_CLOEXEC)) {}
  ~TLinuxCpuHost() override {
    if (online_ >= 0) ::close(online_);
  }

  CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) override {
    CpuidRegisters r;
    __cpuid_count(leaf, subleaf, r.Eax, r.Ebx, r.Ecx, r.Edx);
    return r;
  }

  uint32_t ProcessorCount() override {
    char buffer[1024];
    const ssize_t n = online_ >= 0 ? ::pread(online_, buffer, sizeof buffer, 0) : -1;
    if (n > 0)
      if (const uint32_t count = CountCpuList({buffer, static_cast<size_t>(n)})) return count;
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<uint32_t>(online) : 1;
  }

  uint64_t AffinityMask() override {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
      if (CPU_ISSET(i, &set)) mask |= uint64_t{1} << i;
    return mask;
  }

  uint32_t CurrentProcessor() const override {
    const int cpu = sched_getcpu();
    return cpu > 0 ? static_cast<uint32_t>(cpu) : 0;
  }

  AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) override {
    if (library != kSetterLibrary || entry != kSetterEntry) return {};
    return [](uint64_t mask) {
      cpu_set_t set;
      CPU_ZERO(&set);
      for (int i = 0; i < 64; ++i)
        if (mask & (uint64_t{1} << i)) CPU_SET(i, &set);
      sched_setaffinity(0, sizeof set, &set);  // a refused mask leaves the thread where it was
    };
  }

  // The library yields after pinning so that the thread gets onto its new processor. Linux moves
  // a thread that narrows its own affinity before sched_setaffinity returns, so giving the rest
  // of the time slice away would only cost a trip through the scheduler.
  void YieldTimeSlice() override {}

 private:
  int online_;
};

}  // namespace

template <>
Ref<ICpuHost> MakeSystemService<ICpuHost>() {
  return Make<ICpuHost, TLinuxCpuHost>();
}

}  // namespace zelvo::platform
