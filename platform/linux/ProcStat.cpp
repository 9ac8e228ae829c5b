#include "platform/linux/ProcStat.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/linux/UniqueFd.h"

namespace zelvo::platform {
namespace {

std::string_view NextField(std::string_view& line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return line = {};
  line.remove_prefix(start);
  const size_t end = line.find(' ');
  std::string_view field = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return field;
}

// The processor fields in the order the file gives them; later fields are optional.
constexpr uint64_t ProcStatCpu::*kFields[] = {&ProcStatCpu::User,    &ProcStatCpu::Nice,   &ProcStatCpu::System,
                                              &ProcStatCpu::Idle,    &ProcStatCpu::IoWait, &ProcStatCpu::Irq,
                                              &ProcStatCpu::SoftIrq, &ProcStatCpu::Steal};

// The name, then the numbers: each field runs to the next space, and a number must fill its field.
bool ParseCpuLine(std::string_view line, ProcStatCpu& cpu) {
  cpu.Name.assign(NextField(line));
  const char* p = line.data();
  const char* const end = p + line.size();
  for (uint64_t ProcStatCpu::*field : kFields) cpu.*field = 0;
  for (uint64_t ProcStatCpu::*field : kFields) {
    while (p != end && *p == ' ') ++p;
    if (p == end) break;
    auto [next, ec] = std::from_chars(p, end, cpu.*field);
    if (ec != std::errc() || (next != end && *next != ' ')) return false;
    p = next;
  }
  return true;
}

}  // namespace

bool ParseProcStat(std::string_view text, ProcStat& stat) {
  size_t cpus = 0;
  bool haveAll = false;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    if (!line.starts_with("cpu")) continue;
    if (cpus == stat.Cpus.size()) stat.Cpus.emplace_back();
    ProcStatCpu& cpu = stat.Cpus[cpus];  // the sum line too: the next processor line takes its place
    if (!ParseCpuLine(line, cpu)) return false;
    if (cpu.Name == "cpu") {
      haveAll = true;
    } else {
      ++cpus;
    }
  }
  stat.Cpus.resize(cpus);
  return haveAll;
}

std::optional<ProcStat> ParseProcStat(std::string_view text) {
  ProcStat stat;
  if (!ParseProcStat(text, stat)) return std::nullopt;
  return stat;
}

ProcStatText ReadProcStatText() {
  constexpr size_t kLimit = 16 * 1024 * 1024;
  ProcStatText out;
  const UniqueFd fd(::open("/proc/stat", O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    out.Error = errno;
    return out;
  }
  // Read through the stack: the text grows only by what came, and nothing is zeroed ahead of it
  // (a 64 KiB zero-filled buffer a tick cost a heap grow and trim at every load sample).
  char chunk[16 * 1024];
  for (;;) {
    if (out.Text.size() == kLimit) {
      out.Error = EFBIG;
      break;
    }
    const ssize_t n = ::read(fd.get(), chunk, std::min(sizeof chunk, kLimit - out.Text.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) out.Error = errno;
    if (n <= 0) break;
    out.Text.append(chunk, static_cast<size_t>(n));
  }
  return out;
}

std::optional<ProcStat> ReadProcStat() {
  const ProcStatText text = ReadProcStatText();
  if (text.Error != 0) return std::nullopt;
  return ParseProcStat(text.Text);
}

uint64_t ProcStatTicksPerSecond() {
  const long hz = sysconf(_SC_CLK_TCK);
  return hz > 0 ? static_cast<uint64_t>(hz) : 100;
}

}  // namespace zelvo::platform
