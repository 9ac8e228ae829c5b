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

bool ParseCpuLine(std::string_view line, ProcStatCpu& cpu) {
  cpu.Name = std::string(NextField(line));
  for (uint64_t ProcStatCpu::*field : kFields) {
    std::string_view f = NextField(line);
    if (f.empty()) break;
    auto [p, ec] = std::from_chars(f.data(), f.data() + f.size(), cpu.*field);
    if (ec != std::errc() || p != f.data() + f.size()) return false;
  }
  return true;
}

}  // namespace

std::optional<ProcStat> ParseProcStat(std::string_view text) {
  ProcStat stat;
  bool haveAll = false;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    if (!line.starts_with("cpu")) continue;
    ProcStatCpu cpu;
    if (!ParseCpuLine(line, cpu)) return std::nullopt;
    if (cpu.Name == "cpu") {
      haveAll = true;
    } else {
      stat.Cpus.push_back(std::move(cpu));
    }
  }
  if (!haveAll) return std::nullopt;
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
