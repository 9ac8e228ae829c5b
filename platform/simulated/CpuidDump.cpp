#include "platform/simulated/CpuidDump.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <iomanip>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>

#include "platform/FileSystem.h"

namespace zelvo::platform {
namespace {

constexpr size_t kMaxDumpBytes = 64u << 20;  // real dumps are a few kilobytes
constexpr size_t kMaxProcessors = 256;       // processor indexes are 8-bit
constexpr uint32_t kMaxSubleafs = 64;        // leaf 0xD, the longest, has 63

enum class SubleafAnswer { Keep, Skip, End };

// A sparse leaf names its subleafs in a bitmap (subleaf n where bit n is set): leaf 0xD its state
// components (subleaf 0 EAX:EDX, subleaf 1 ECX:EDX; subleaf 1 itself is always there), 0xF and
// 0x10 their resource types (subleaf 0 EDX, EBX). Executing only those spares some 250 CPUIDs a
// processor, each a trap to the hypervisor in a virtual machine.
uint64_t NamedSubleafs(uint32_t leaf, uint32_t sub, const CpuidRegisters& r) {
  const auto pair = [](uint32_t low, uint32_t high) { return uint64_t{high} << 32 | low; };
  switch (leaf) {
    case 0xD:
      return sub == 0 ? pair(r.Eax, r.Edx) | 0b10 : sub == 1 ? pair(r.Ecx, r.Edx) : 0;
    case 0xF:
      return sub == 0 ? r.Edx : 0;
    case 0x10:
      return sub == 0 ? r.Ebx : 0;
    default:
      return 0;
  }
}

// Whether subleaf `sub` of a leaf is worth executing, from subleaf 0 and the named subleafs:
// Keep executes it, Skip passes over it, End stops.
SubleafAnswer ExpectSubleaf(uint32_t leaf, uint32_t sub, const CpuidRegisters& first, uint64_t named) {
  switch (leaf) {
    case 0x4:
    case 0x8000001Du:
    case 0xB:
    case 0x1F:
    case 0x12:
      return SubleafAnswer::Keep;  // a list whose end shows in the subleaf itself
    case 0x7:
    case 0x14:
    case 0x17:
    case 0x18:
    case 0x1D:
    case 0x20:
      return sub <= first.Eax ? SubleafAnswer::Keep : SubleafAnswer::End;  // subleaf 0 EAX is the last
    case 0xD:
    case 0xF:
    case 0x10:
      if (sub >= 64 || (named >> sub) == 0) return SubleafAnswer::End;
      return (named >> sub) & 1 ? SubleafAnswer::Keep : SubleafAnswer::Skip;
    default:
      return SubleafAnswer::End;
  }
}

// What to do with subleaf `sub` of a leaf once executed, given subleaf 0 and the subleaf itself.
SubleafAnswer ClassifySubleaf(uint32_t leaf, uint32_t sub, const CpuidRegisters& r) {
  const auto keepIf = [](bool keep) { return keep ? SubleafAnswer::Keep : SubleafAnswer::End; };
  switch (leaf) {
    case 0x4:
    case 0x8000001Du:
      return keepIf((r.Eax & 0x1F) != 0);  // cache type 0 ends the list
    case 0xB:
    case 0x1F:
      return keepIf(((r.Ecx >> 8) & 0xFF) != 0);  // level type 0 ends the list
    case 0x12:
      if (sub >= 2) return keepIf((r.Eax & 0xF) != 0);  // an EPC section of type 0 ends the list
      [[fallthrough]];
    case 0xD:
    case 0xF:
    case 0x10:
      return r != CpuidRegisters{} ? SubleafAnswer::Keep : SubleafAnswer::Skip;
    default:
      return SubleafAnswer::Keep;
  }
}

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
  std::optional<CpuidLeaf> previous;  // the last leaf line's key in this processor

  [[noreturn]] void Fail(size_t line, const std::string& what) { throw CpuidDumpError(file, line, what); }

  void StartProcessor(size_t line) {
    if (tables.size() == kMaxProcessors) Fail(line, "more than 256 processors");
    tables.emplace_back();
    sawHeader = true;
    previous.reset();
  }

  void AddLeaf(CpuidLeaf key, const CpuidRegisters& regs) {
    if (tables.empty()) tables.emplace_back();  // no header: one processor
    tables.back().emplace(key, regs);           // a key that stands again keeps its first line
    previous = key;
    ++leafLines;
  }

  // Without "[SL nn]" a line that repeats the previous line's leaf is its next subleaf.
  CpuidLeaf KeyOf(uint32_t leaf, std::optional<uint32_t> named) const {
    if (named) return {leaf, *named};
    if (previous && previous->Leaf == leaf) return {leaf, previous->Subleaf + 1};
    return {leaf, 0};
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
    AddLeaf(KeyOf(leaf, NamedSubleaf(line, s)), {r[0], r[1], r[2], r[3]});
  }

  // "[SL 0A]" anywhere in the comment; other bracketed comments are ignored.
  std::optional<uint32_t> NamedSubleaf(size_t line, std::string_view comment) {
    const size_t at = comment.find("[SL ");
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view s = comment.substr(at + 4);
    uint32_t subleaf = 0;
    if (!ConsumeHex(s, 0, subleaf) || !ConsumePrefix(s, "]"))
      Fail(line, "malformed subleaf comment (expected \"[SL nn]\")");
    return subleaf;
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
    AddLeaf({leaf, subleaf}, {r[0], r[1], r[2], r[3]});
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
  Reader reader{file, {}, false, 0, std::nullopt};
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

// Through the file system, which refuses a FIFO, a device or a folder at once; the read stops one
// byte past the largest dump, so no file makes it allocate more.
std::vector<CpuidTable> ReadCpuidDump(const std::string& path) {
  std::string text;
  try {
    Ref<IInputFile> file = FileSystem().OpenForReading(path);
    if (!file) throw CpuidDumpError(path, 0, "cannot open the file");
    size_t used = 0;
    for (;;) {
      text.resize(std::min(used + 64 * 1024, kMaxDumpBytes + 1));
      const size_t n = file->Read(std::span(text.data() + used, text.size() - used));
      used += n;
      if (n == 0 || used > kMaxDumpBytes) break;
    }
    text.resize(used);
  } catch (const FileSystemError& e) {
    throw CpuidDumpError(path, 0,
                         e.Kind() == IoFailure::NotRegularFile
                             ? "not a regular file"
                             : "cannot read the file: " + std::string(std::strerror(e.Code())));
  }
  return ParseCpuidDump(text, path);
}

void WriteCpuidDump(std::ostream& out, const std::vector<CpuidTable>& processors) {
  std::ostringstream s;
  s << std::uppercase << std::hex << std::setfill('0');
  for (size_t i = 0; i < processors.size(); ++i) {
    s << "------[ Logical CPU #" << std::dec << i << std::hex << " ]------\n";
    const CpuidTable& table = processors[i];
    for (const auto& [key, r] : table) {
      s << "CPUID " << std::setw(8) << key.Leaf << ": " << std::setw(8) << r.Eax << '-' << std::setw(8) << r.Ebx << '-'
        << std::setw(8) << r.Ecx << '-' << std::setw(8) << r.Edx;
      const auto next = table.upper_bound(key);
      if (key.Subleaf != 0 || (next != table.end() && next->first.Leaf == key.Leaf))
        s << " [SL " << std::setw(2) << key.Subleaf << ']';
      s << '\n';
    }
  }
  out << s.str();
}

std::vector<CpuidTable> CaptureCpuidTables(ICpuHost& host) {
  const uint32_t n = std::min<uint32_t>(host.ProcessorCount(), kMaxProcessors);
  const CpuSet saved = host.Affinity();
  AffinitySetter pin =
      saved.Empty() ? AffinitySetter() : host.LookupAffinitySetter("KERNEL32.DLL", "SetProcessAffinityMask");
  std::vector<CpuidTable> tables(n);
  auto capture = [&](uint32_t p) {
    if (pin) pin(CpuSet::Of(host.ProcessorNumber(p)));
    CpuidTable& t = tables[p];
    auto range = [&](uint32_t base, uint32_t limit) {
      const CpuidRegisters top = host.Cpuid(base, 0);
      if (top.Eax < base || top.Eax - base > limit) return;
      for (uint32_t leaf = base; leaf <= top.Eax; ++leaf) {
        const CpuidRegisters first = t[leaf] = host.Cpuid(leaf, 0);
        uint64_t named = NamedSubleafs(leaf, 0, first);
        for (uint32_t sub = 1; sub < kMaxSubleafs; ++sub) {
          const SubleafAnswer expected = ExpectSubleaf(leaf, sub, first, named);
          if (expected == SubleafAnswer::End) break;
          if (expected == SubleafAnswer::Skip) continue;
          const CpuidRegisters r = host.Cpuid(leaf, sub);
          named |= NamedSubleafs(leaf, sub, r);
          const SubleafAnswer answer = ClassifySubleaf(leaf, sub, r);
          if (answer == SubleafAnswer::End) break;
          if (answer == SubleafAnswer::Keep) t[{leaf, sub}] = r;
        }
      }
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
