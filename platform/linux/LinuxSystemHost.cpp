// The running Linux system: uname, /proc/meminfo, the password database and the environment.
//
// Nearest equivalents of the folders: the system folder is /usr/lib (the system's shared
// libraries), the operating-system folder /usr, the temporary folder $TMPDIR or else /tmp.

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/CpuHost.h"
#include "platform/SystemHost.h"
#include "platform/linux/UniqueFd.h"

namespace zelvo::platform {
namespace {

struct MachineArchitecture {
  std::string_view Machine;  // uname's machine field
  uint16_t Code;
  uint32_t ProcessorType;
};

// Matched by exact comparison with uname's machine field, so "i686" reads as a 586 and a machine
// not listed leaves the summary's architecture and processor type as they were; a ProcessorType of
// 0 marks the non-Intel rows.
constexpr std::array kMachineArchitectures{
    MachineArchitecture{"x86_64", kArchitectureAmd64, 0}, MachineArchitecture{"i386", kArchitectureIntel, 386},
    MachineArchitecture{"i486", kArchitectureIntel, 486}, MachineArchitecture{"i586", kArchitectureIntel, 586},
    MachineArchitecture{"i686", kArchitectureIntel, 586}, MachineArchitecture{"aarch64", kArchitectureArm64, 0},
    MachineArchitecture{"armv7l", kArchitectureArm, 0},   MachineArchitecture{"armv6l", kArchitectureArm, 0},
    MachineArchitecture{"mips", kArchitectureMips, 0},    MachineArchitecture{"mips64", kArchitectureMips, 0},
    MachineArchitecture{"alpha", kArchitectureAlpha, 0},  MachineArchitecture{"ppc", kArchitecturePpc, 0},
    MachineArchitecture{"ppc64", kArchitecturePpc, 0},    MachineArchitecture{"ppc64le", kArchitecturePpc, 0},
    MachineArchitecture{"ia64", kArchitectureIa64, 0},
};

constexpr std::string_view kSystemDirectory = "/usr/lib";
constexpr std::string_view kOsDirectory = "/usr";
constexpr std::string_view kDefaultTempDirectory = "/tmp";

// "6.8.0-45-generic": the leading numbers, as far as they go.
std::array<uint32_t, 3> ReleaseNumbers(std::string_view release) {
  // Traced on "6.8.0-45-generic": 6 and 8 are each followed by a dot, 0 is followed by '-', so the
  // loop stops with {6, 8, 0}; a release such as "5" gives {5, 0, 0}, since a number not reached
  // keeps its zero.
  std::array<uint32_t, 3> numbers{};
  const char* p = release.data();
  const char* end = p + release.size();
  for (uint32_t& n : numbers) {
    auto [next, ec] = std::from_chars(p, end, n);
    if (ec != std::errc() || next == end || *next != '.') break;
    p = next + 1;
  }
  return numbers;
}

// The "<name>: <n> kB" lines of /proc/meminfo, in kilobytes.
struct MemInfo {
  std::optional<uint64_t> MemTotal, MemAvailable, MemFree, Buffers, Cached, SwapTotal, SwapFree;
};

MemInfo ReadMemInfo() {
  MemInfo info;
  const std::array<std::pair<std::string_view, std::optional<uint64_t>*>, 7> fields{{
      {"MemTotal:", &info.MemTotal},
      {"MemAvailable:", &info.MemAvailable},
      {"MemFree:", &info.MemFree},
      {"Buffers:", &info.Buffers},
      {"Cached:", &info.Cached},
      {"SwapTotal:", &info.SwapTotal},
      {"SwapFree:", &info.SwapFree},
  }};
  // The monitor reads this once a tick: one read(2) into the stack, no stream machinery.
  char buffer[8192];
  const UniqueFd fd(::open("/proc/meminfo", O_RDONLY | O_CLOEXEC));
  // Without the file every field stays empty and Memory falls back on sysinfo for all of them.
  if (!fd.valid()) return info;
  size_t size = 0;
  // Reads until end of file, an error, or a full buffer; anything past the first 8192 bytes is
  // never looked at.
  for (ssize_t n; size < sizeof buffer && (n = ::read(fd.get(), buffer + size, sizeof buffer - size)) > 0;)
    size += static_cast<size_t>(n);
  std::string_view text(buffer, size);
  while (!text.empty()) {
    // The last line may lack its newline, hence the min with the text's size.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // The name keeps its colon so that it compares directly with the "MemTotal:" style keys above.
    const std::string_view name = line.substr(0, colon + 1);
    line.remove_prefix(colon + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    uint64_t kilobytes = 0;
    // from_chars stops at the first non-digit, so " kB" after the number is ignored; a value that
    // does not start with a digit skips the line.
    if (std::from_chars(line.data(), line.data() + line.size(), kilobytes).ec != std::errc()) continue;
    // A name listed twice keeps the value of its last line.
    for (const auto& [field, target] : fields)
      if (name == field) *target = kilobytes;
  }
  return info;
}

bool IsFolder(std::string_view path) {
  struct stat st;
  return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FolderIfPresent(std::string_view path) {
  if (!IsFolder(path)) return std::nullopt;
  return std::string(path);
}

// Holds no state: each call asks uname, /proc/meminfo or the password database afresh.
class TLinuxSystemHost final : public TInterfacedObject<ISystemHost> {
 public:
  ProcessorSummary Processors() override {
    ProcessorSummary summary;
    // The processor count is set before uname, so it is reported even when uname fails.
    summary.ProcessorCount = CpuHost().ProcessorCount();
    utsname names;
    if (::uname(&names) != 0) return summary;
    for (const MachineArchitecture& m : kMachineArchitectures)
      if (m.Machine == names.machine) {
        summary.ArchitectureCode = m.Code;
        summary.ProcessorType = m.ProcessorType;
      }
    return summary;
  }

  std::optional<OsVersion> Version() override {
    OsVersion version;
    version.PlatformId = kPlatformLinux;
    utsname names;
    // When uname fails the version still carries the platform, with the numbers left at
    // OsVersion's defaults.
    if (::uname(&names) != 0) return version;
    auto [major, minor, build] = ReleaseNumbers(names.release);
    version.Major = major;
    version.Minor = minor;
    version.Build = build;
    return version;
  }

  MemoryStatus Memory() override {
    constexpr uint64_t kKilobyte = 1024;
    MemInfo info = ReadMemInfo();
    // The kernel's own figures stand in only for lines that /proc/meminfo lacks.
    struct sysinfo kernel {};
    // MemFree, Buffers and Cached are not needed for completeness, because MemAvailable, when
    // present, decides AvailPhys.
    const bool complete = info.MemTotal && info.MemAvailable && info.SwapTotal && info.SwapFree;
    const bool haveKernel = !complete && ::sysinfo(&kernel) == 0;
    // Zero when sysinfo was not called or failed; otherwise counts are in mem_unit bytes, so 1000
    // units of 4096 give 4,096,000 bytes.
    auto fromKernel = [&](unsigned long count) { return haveKernel ? uint64_t{count} * kernel.mem_unit : 0; };

    MemoryStatus status;
    status.TotalPhys = info.MemTotal ? *info.MemTotal * kKilobyte : fromKernel(kernel.totalram);
    // Kernels before 3.14 give no estimate of their own: free memory plus the caches.
    if (info.MemAvailable)
      status.AvailPhys = *info.MemAvailable * kKilobyte;
    else if (info.MemFree)
      status.AvailPhys = (*info.MemFree + info.Buffers.value_or(0) + info.Cached.value_or(0)) * kKilobyte;
    else
      status.AvailPhys = fromKernel(kernel.freeram) + fromKernel(kernel.bufferram);
    // /proc/meminfo figures are kilobytes, so 2048 kB of swap reads as 2,097,152 bytes.
    status.TotalSwap = info.SwapTotal ? *info.SwapTotal * kKilobyte : fromKernel(kernel.totalswap);
    status.AvailSwap = info.SwapFree ? *info.SwapFree * kKilobyte : fromKernel(kernel.freeswap);
    return status;
  }

  std::optional<std::string> ComputerName() override {
    utsname names;
    // An empty node name is reported as no name at all.
    if (::uname(&names) != 0 || names.nodename[0] == '\0') return std::nullopt;
    return std::string(names.nodename);
  }

  std::optional<std::string> UserName() override {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit to offer, and 16384 bytes are used then; an entry
    // larger than the buffer makes getpwuid_r fail, and the answer is no name.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry;
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
      return std::nullopt;
    return std::string(found->pw_name);
  }

  // nullopt when the path is missing or is not a directory; stat follows symbolic links, so a link
  // to a folder counts.
  std::optional<std::string> SystemDirectory() override { return FolderIfPresent(kSystemDirectory); }
  std::optional<std::string> OsDirectory() override { return FolderIfPresent(kOsDirectory); }

  std::optional<std::string> TempDirectory() override {
    const char* variable = std::getenv("TMPDIR");
    // Only an absolute TMPDIR is taken, and unlike the other folders it is not checked for
    // existence; the result always ends with a slash, so "/var/tmp" becomes "/var/tmp/".
    std::string folder = variable != nullptr && variable[0] == '/' ? variable : std::string(kDefaultTempDirectory);
    if (!folder.ends_with('/')) folder += '/';
    return folder;
  }
};

}  // namespace

template <>
Ref<ISystemHost> MakeSystemService<ISystemHost>() {
  return Make<ISystemHost, TLinuxSystemHost>();
}

}  // namespace zelvo::platform
