#include "platform/simulated/CpuidDump.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace zelvo::platform {
namespace {

constexpr size_t kMaxDumpBytes = 64u << 20;  // real dumps are a few kilobytes
constexpr size_t kMaxProcessors = 256;       // processor indexes are 8-bit

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Reads exactly `digits` hexadecimal digits (or 1..8 when digits is 0) from the front of s.
bool ConsumeHex(std::string_view& s, size_t digits, uint32_t& value) {
  size_t n = 0;
  while (n < s.size() && n < 8 && std::isxdigit(static_cast<unsigned char>(s[n]))) ++n;
  if (n == 0 || (digits != 0 && n != digits)) return false;
  if (n < s.size() && std::isxdigit(static_cast<unsigned char>(s[n]))) return false;
  std::from_chars(s.data(), s.data() + n, value, 16);
  s.remove_prefix(n);
  return true;
}

bool ConsumeDecimal(std::string_view& s, size_t& value) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data()) return false;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return true;
}

struct Reader {
  const std::string& file;
  std::vector<CpuidTable> tables;
  bool sawHeader = false;
  size_t leafLines = 0;

  [[noreturn]] void Fail(size_t line, const std::string& what) { throw CpuidDumpError(file, line, what); }

  void StartProcessor(size_t line) {
    if (tables.size() == kMaxProcessors) Fail(line, "more than 256 processors");
    tables.emplace_back();
    sawHeader = true;
  }

  void AddLeaf(size_t line, uint32_t leaf, const CpuidRegisters& regs) {
    if (tables.empty()) tables.emplace_back();  // no header: one processor
    tables.back().emplace(leaf, regs);          // the first line of a leaf counts
    ++leafLines;
    (void)line;
  }

  // "CPUID 00000001: 0000066A-00000000-00000000-0183F9FF [comment]"
  void LeafLine(size_t line, std::string_view s) {
    const std::string bad = "malformed leaf line (expected \"CPUID LLLLLLLL: AAAAAAAA-BBBBBBBB-CCCCCCCC-DDDDDDDD\")";
    s.remove_prefix(5);
    s = Trim(s);
    uint32_t leaf = 0;
    if (!ConsumeHex(s, 8, leaf) || !ConsumePrefix(s, ":")) Fail(line, bad);
    s = Trim(s);
    uint32_t r[4];
    for (int i = 0; i < 4; ++i) {
      if (i > 0 && !ConsumePrefix(s, "-")) Fail(line, bad);
      if (!ConsumeHex(s, 8, r[i])) Fail(line, bad);
    }
    if (!s.empty() && s.front() != ' ' && s.front() != '\t') Fail(line, bad);
    AddLeaf(line, leaf, {r[0], r[1], r[2], r[3]});
  }

  // "0x00000000 0x00: eax=0x0000000d ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69"
  void RawLine(size_t line, std::string_view s) {
    const std::string bad =
        "malformed leaf line (expected \"0xLLLLLLLL 0xSS: eax=0x... ebx=0x... ecx=0x... edx=0x...\")";
    uint32_t leaf = 0, subleaf = 0;
    if (!ConsumePrefix(s, "0x") || !ConsumeHex(s, 0, leaf)) Fail(line, bad);
    s = Trim(s);
    if (!ConsumePrefix(s, "0x") || !ConsumeHex(s, 0, subleaf) || !ConsumePrefix(s, ":")) Fail(line, bad);
    uint32_t r[4];
    constexpr std::string_view names[4] = {"eax=0x", "ebx=0x", "ecx=0x", "edx=0x"};
    for (int i = 0; i < 4; ++i) {
      s = Trim(s);
      if (!ConsumePrefix(s, names[i]) || !ConsumeHex(s, 0, r[i])) Fail(line, bad);
    }
    if (!Trim(s).empty()) Fail(line, bad);
    if (subleaf == 0) AddLeaf(line, leaf, {r[0], r[1], r[2], r[3]});
  }

  void Line(size_t line, std::string_view raw) {
    if (raw.find('\0') != std::string_view::npos) Fail(line, "binary data (a NUL byte)");
    std::string_view s = Trim(raw);
    if (s.empty()) return;
    if (ConsumePrefix(s, "------[ Logical CPU #")) {
      size_t n = 0;
      if (!ConsumeDecimal(s, n) || !ConsumePrefix(s, " ]")) Fail(line, "malformed processor header");
      StartProcessor(line);
      return;
    }
    if (s.substr(0, 6) == "CPUID ") return LeafLine(line, s);
    if (ConsumePrefix(s, "CPU ")) {
      size_t n = 0;
      if (!ConsumeDecimal(s, n) || s != ":") Fail(line, "malformed processor header (expected \"CPU n:\")");
      StartProcessor(line);
      return;
    }
    if (s.substr(0, 2) == "0x") return RawLine(line, s);
    Fail(line, "not a CPUID dump line");
  }
};

}  // namespace

CpuidDumpError::CpuidDumpError(const std::string& file, size_t line, const std::string& what)
    : std::runtime_error(file + (line ? ":" + std::to_string(line) : std::string()) + ": " + what),
      file_(file),
      line_(line) {}

std::vector<CpuidTable> ParseCpuidDump(std::string_view text, const std::string& file) {
  if (text.empty()) throw CpuidDumpError(file, 0, "the file is empty");
  if (text.size() > kMaxDumpBytes) throw CpuidDumpError(file, 0, "the file is larger than 64 MiB");
  Reader reader{file, {}};
  size_t line = 0;
  while (!text.empty()) {
    ++line;
    size_t end = text.find('\n');
    reader.Line(line, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  if (reader.leafLines == 0) throw CpuidDumpError(file, 0, "no CPUID leaf lines");
  for (size_t i = 0; i < reader.tables.size(); ++i)
    if (reader.tables[i].empty())
      throw CpuidDumpError(file, 0, "processor " + std::to_string(i) + " has no leaf lines");
  return std::move(reader.tables);
}

std::vector<CpuidTable> ReadCpuidDump(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CpuidDumpError(path, 0, "cannot open the file");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw CpuidDumpError(path, 0, "cannot read the file");
  if (static_cast<size_t>(size) > kMaxDumpBytes) throw CpuidDumpError(path, 0, "the file is larger than 64 MiB");
  in.seekg(0);
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), size)) throw CpuidDumpError(path, 0, "cannot read the file");
  return ParseCpuidDump(text, path);
}

void WriteCpuidDump(std::ostream& out, const std::vector<CpuidTable>& processors) {
  std::ostringstream s;
  s << std::uppercase << std::hex << std::setfill('0');
  for (size_t i = 0; i < processors.size(); ++i) {
    s << "------[ Logical CPU #" << std::dec << i << std::hex << " ]------\n";
    for (const auto& [leaf, r] : processors[i])
      s << "CPUID " << std::setw(8) << leaf << ": " << std::setw(8) << r.Eax << '-' << std::setw(8) << r.Ebx << '-'
        << std::setw(8) << r.Ecx << '-' << std::setw(8) << r.Edx << '\n';
  }
  out << s.str();
}

std::vector<CpuidTable> CaptureCpuidTables(ICpuHost& host) {
  const uint32_t n = std::min<uint32_t>(host.ProcessorCount(), 64);  // an affinity mask has 64 bits
  const uint64_t saved = host.AffinityMask();
  AffinitySetter pin = host.LookupAffinitySetter("KERNEL32.DLL", "SetProcessAffinityMask");
  std::vector<CpuidTable> tables(n);
  auto capture = [&](uint32_t p) {
    if (pin) pin(uint64_t{1} << p);
    CpuidTable& t = tables[p];
    auto range = [&](uint32_t base, uint32_t limit) {
      const CpuidRegisters top = host.Cpuid(base, 0);
      if (top.Eax < base || top.Eax - base > limit) return;
      for (uint32_t leaf = base; leaf <= top.Eax; ++leaf) t[leaf] = host.Cpuid(leaf, 0);
    };
    range(0, 0xFFFF);
    range(0x80000000u, 0xFFFF);
    range(0x80860000u, 0xFFFF);
  };
  // The processor the thread is on first: pinning there moves nothing, and on a busy machine
  // each move waits for the other processor's turn.
  const uint32_t first = host.CurrentProcessor();
  if (first < n) capture(first);
  for (uint32_t p = 0; p < n; ++p)
    if (p != first) capture(p);
  if (pin) pin(saved);
  return tables;
}

}  // namespace zelvo::platform
