// The real processors: the CPUID instruction and the calling thread's affinity.
//
// Linux has no process-wide affinity mask; pinning the calling thread is what makes its next CPUID
// answer for the chosen processor, so the thread's CPU set stands where a process mask would. The
// set is kept whole, whatever the number of processors, so that it comes back exactly.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cpuid.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/CpuHost.h"
#include "platform/linux/CpuList.h"
#include "platform/linux/UniqueFd.h"

namespace zelvo::platform {
namespace {

constexpr std::string_view kSetterLibrary = "KERNEL32.DLL";
constexpr std::string_view kSetterEntry = "SetProcessAffinityMask";

// Bounds the kernel's CPU lists: 64 KiB holds every processor a kernel can number. Buffers of that
// size are left unfilled: a list of a few bytes then touches one page of them, not sixteen.
constexpr size_t kCpuListBytes = 64 * 1024;
using CpuListBuffer = std::unique_ptr<char[]>;
CpuListBuffer MakeCpuListBuffer() { return std::make_unique_for_overwrite<char[]>(kCpuListBytes); }

// The highest processor number the kernel could ever use, plus one: affinity sets must be at least
// that large or the kernel refuses them.
uint32_t PossibleCpus() {
  const UniqueFd fd(::open("/sys/devices/system/cpu/possible", O_RDONLY | O_CLOEXEC));
  if (fd.valid()) {
    const CpuListBuffer text = MakeCpuListBuffer();
    const ssize_t n = ::read(fd.get(), text.get(), kCpuListBytes);
    if (n > 0)
      if (auto cpus = ParseCpuList({text.get(), static_cast<size_t>(n)}))
        return *std::max_element(cpus->begin(), cpus->end()) + 1;
  }
  const long configured = sysconf(_SC_NPROCESSORS_CONF);
  return configured > 0 ? static_cast<uint32_t>(configured) : CPU_SETSIZE;
}

// A kernel CPU set of `cpus` processors, freed with its owner.
class KernelCpuSet {
 public:
  explicit KernelCpuSet(uint32_t cpus) : cpus_(cpus), set_(CPU_ALLOC(cpus)) {
    if (set_) CPU_ZERO_S(Bytes(), set_);
  }
  ~KernelCpuSet() {
    if (set_) CPU_FREE(set_);
  }
  KernelCpuSet(const KernelCpuSet&) = delete;
  KernelCpuSet& operator=(const KernelCpuSet&) = delete;

  explicit operator bool() const { return set_ != nullptr; }
  size_t Bytes() const { return CPU_ALLOC_SIZE(cpus_); }
  cpu_set_t* Get() const { return set_; }

  CpuSet ToSet() const {
    CpuSet s;
    for (uint32_t cpu = 0; cpu < cpus_; ++cpu)
      if (CPU_ISSET_S(cpu, Bytes(), set_)) s.Add(cpu);
    return s;
  }

 private:
  uint32_t cpus_;
  cpu_set_t* set_;
};

class TLinuxCpuHost final : public TInterfacedObject<ICpuHost> {
 public:
  // The online list is read afresh at every count; keeping the file open spares an open and a
  // close at each of the many pinnings.
  TLinuxCpuHost()
      : online_(::open("/sys/devices/system/cpu/online", O_RDONLY | O_CLOEXEC)),
        possible_(PossibleCpus()),
        list_(MakeCpuListBuffer()) {}

  CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) override {
    CpuidRegisters r;
    __cpuid_count(leaf, subleaf, r.Eax, r.Ebx, r.Ecx, r.Edx);
    return r;
  }

  uint32_t ProcessorCount() override {
    if (const uint32_t count = CountCpuList(OnlineList())) return count;
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<uint32_t>(online) : 1;
  }

  uint32_t ProcessorNumber(uint32_t index) override {
    const std::optional<std::vector<uint32_t>> cpus = ParseCpuList(OnlineList());
    return cpus && index < cpus->size() ? (*cpus)[index] : index;
  }

  // The set is sized from the possible processors; a kernel that wants a larger one says so with
  // EINVAL, and the set grows until it fits.
  CpuSet Affinity() override {
    for (uint32_t cpus = possible_; cpus <= kMaxCpuNumber + 1; cpus *= 2) {
      KernelCpuSet set(cpus);
      if (!set) return {};
      if (sched_getaffinity(0, set.Bytes(), set.Get()) == 0) return set.ToSet();
      if (errno != EINVAL) return {};
    }
    return {};
  }

  uint32_t CurrentProcessor() const override {
    const int cpu = sched_getcpu();
    if (cpu <= 0) return 0;
    const std::optional<std::vector<uint32_t>> cpus = ParseCpuList(OnlineList());
    if (!cpus) return static_cast<uint32_t>(cpu);
    const auto at = std::find(cpus->begin(), cpus->end(), static_cast<uint32_t>(cpu));
    return static_cast<uint32_t>(at - cpus->begin());  // past the end when it is not listed
  }

  AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) override {
    if (library != kSetterLibrary || entry != kSetterEntry) return {};
    return [possible = possible_](const CpuSet& wanted) {
      KernelCpuSet set(std::max(possible, wanted.Capacity()));
      if (!set) return;
      for (uint32_t cpu = 0; cpu < wanted.Capacity(); ++cpu)
        if (wanted.Has(cpu)) CPU_SET_S(cpu, set.Bytes(), set.Get());
      sched_setaffinity(0, set.Bytes(), set.Get());  // a refused set leaves the thread where it was
    };
  }

  // The library yields after pinning so that the thread gets onto its new processor. Linux moves
  // a thread that narrows its own affinity before sched_setaffinity returns, so giving the rest
  // of the time slice away would only cost a trip through the scheduler.
  void YieldTimeSlice() override {}

 private:
  std::string_view OnlineList() const {
    const ssize_t n = online_.valid() ? ::pread(online_.get(), list_.get(), kCpuListBytes, 0) : -1;
    return n > 0 ? std::string_view(list_.get(), static_cast<size_t>(n)) : std::string_view();
  }

  UniqueFd online_;
  uint32_t possible_;
  CpuListBuffer list_;  // the online list's last reading
};

}  // namespace

template <>
Ref<ICpuHost> MakeSystemService<ICpuHost>() {
  return Make<ICpuHost, TLinuxCpuHost>();
}

}  // namespace zelvo::platform
