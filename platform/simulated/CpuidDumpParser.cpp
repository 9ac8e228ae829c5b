// The line grammar of every dump format the reader takes (see CpuidDump.h).

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "platform/simulated/CpuidDump.h"

namespace zelvo::platform {
namespace {

// The kernel's largest configurable number of processors (CONFIG_NR_CPUS): no real machine has more.
constexpr size_t kMaxProcessors = 8192;

// `cpuid_tool --save` names each register line by an array and an index: the index is the leaf
// (counted from `base`) or the subleaf of one leaf.
struct RegisterArrayRow {
  std::string_view name;
  uint32_t base;
  bool indexIsSubleaf;
};
inline constexpr auto kRegisterArrays = std::to_array<RegisterArrayRow>({
    {"basic_cpuid", 0x0, false},
    {"ext_cpuid", 0x80000000u, false},
    {"intel_fn4", 0x4, true},
    {"intel_fn11", 0xB, true},
    {"intel_fn12h", 0x12, true},
    {"intel_fn14h", 0x14, true},
    {"amd_fn8000001dh", 0x8000001Du, true},
    {"amd_fn80000026h", 0x80000026u, true},
});
static_assert(kRegisterArrays.size() == 8, "kRegisterArrays has a row too many or too few");

const RegisterArrayRow* RegisterArrayNamed(std::string_view name) {
  for (const RegisterArrayRow& row : kRegisterArrays)
    if (row.name == name) return &row;
  return nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimFront(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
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
  while (n < s.size() && n < 8 && IsHex(s[n])) ++n;
  if (n == 0 || (digits != 0 && n != digits)) return false;
  if (n < s.size() && IsHex(s[n])) return false;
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

// A processor number, then the end or a word after a space ("#1 Virtual").
bool ConsumeProcessorNumber(std::string_view& s) {
  size_t n = 0;
  if (!ConsumeDecimal(s, n)) return false;
  return s.empty() || s.front() == ' ';
}

class Parser {
 public:
  explicit Parser(const std::string& file) : file_(file) {}

  void Line(size_t line, std::string_view raw) {
    if (raw.find('\0') != std::string_view::npos) Fail(line, "binary data (a NUL byte)");
    std::string_view s = Trim(raw);
    if (s.empty()) return;
    if (s.substr(0, 7) == "------[") return SectionHeader(line, s);
    if (ProcessorHeader(line, s)) return;
    if (inOtherSection_) return Skip(line);
    if (s.substr(0, 5) == "CPUID" && LeafLine(line, s)) return;
    if (s.substr(0, 2) == "0x") return RawLine(line, s);
    if (ArrayLine(line, s)) return;
    if (s.substr(0, 8) == "version=" && leafLines_ == 0) return;  // `cpuid_tool --save`
    Skip(line);
  }

  CpuidDumpContents Finish() {
    if (leafLines_ == 0) throw CpuidDumpError(file_, 0, "no CPUID leaf lines");
    for (size_t i = 0; i < contents_.Processors.size(); ++i)
      if (contents_.Processors[i].empty())
        throw CpuidDumpError(file_, 0, "processor " + std::to_string(i) + " has no leaf lines");
    return std::move(contents_);
  }

 private:
  [[noreturn]] void Fail(size_t line, const std::string& what) { throw CpuidDumpError(file_, line, what); }

  // A published report carries lines of its own (cache summaries, MSRs, system details): they are
  // passed over and counted. Anywhere else a line the grammar does not know is an error.
  void Skip(size_t line) {
    if (!report_) Fail(line, "not a CPUID dump line");
    if (contents_.SkippedLines++ == 0) contents_.FirstSkippedLine = line;
  }

  void StartProcessor(size_t line) {
    if (contents_.Processors.size() == kMaxProcessors)
      Fail(line, "more than " + std::to_string(kMaxProcessors) + " processors (the most a kernel supports)");
    contents_.Processors.emplace_back();
    inOtherSection_ = false;
    previous_.reset();
  }

  // "------[ Logical CPU #0 ]------", "------[ CPUID Registers / Logical CPU #0 ]------": a
  // processor; any other title ("Versions", "MSR Registers", "All CPUs") a part of a report
  // without CPUID lines.
  void SectionHeader(size_t line, std::string_view s) {
    const size_t close = ConsumePrefix(s, "------[ ") ? s.rfind(" ]") : std::string_view::npos;
    const std::string_view tail = close == std::string_view::npos ? std::string_view() : s.substr(close + 2);
    if (tail.empty() || tail.find_first_not_of('-') != std::string_view::npos)
      Fail(line, "malformed section header (expected \"------[ title ]------\")");
    std::string_view title = s.substr(0, close);
    report_ = true;
    ConsumePrefix(title, "CPUID Registers / ");
    if (!ConsumePrefix(title, "Logical CPU #")) {
      inOtherSection_ = true;
      return;
    }
    if (!ConsumeProcessorNumber(title)) Fail(line, "malformed processor header");
    StartProcessor(line);
  }

  // The headers of the formats without sections: "CPUID Registers (CPU #1):" (older reports),
  // "CPU#000 AffMask: 0x..." and "Group: 0x00 Affinity mask: 0x..." (InstLatx64's dumpers),
  // "_____ Logical CPU #0 _____" (cpuid_tool),
  // "CPU 0:" and "CPU:" (`cpuid -r` and `cpuid -r -1`).
  bool ProcessorHeader(size_t line, std::string_view s) {
    std::string_view rest = s;
    if (ConsumePrefix(rest, "CPUID Registers (CPU #")) {
      size_t n = 0;
      if (!ConsumeDecimal(rest, n) || rest.empty() || rest.back() != ':') return false;
      report_ = true;
      StartProcessor(line);
      return true;
    }
    if (ConsumePrefix(rest, "CPU#")) {
      size_t n = 0;
      if (!ConsumeDecimal(rest, n) || !ConsumePrefix(rest, " AffMask: ")) return false;
      StartProcessor(line);
      return true;
    }
    if (ConsumePrefix(rest, "Group: 0x")) {
      uint32_t group = 0;
      if (!ConsumeHex(rest, 0, group) || !ConsumePrefix(rest, " Affinity mask: 0x")) return false;
      StartProcessor(line);
      return true;
    }
    if (ConsumePrefix(rest, "_________________ Logical CPU #")) {
      size_t n = 0;
      if (!ConsumeDecimal(rest, n) || !ConsumePrefix(rest, " ___")) return false;
      StartProcessor(line);
      return true;
    }
    if (ConsumePrefix(rest, "CPU ") || rest == "CPU:") {
      size_t n = 0;
      const bool header = rest == "CPU:" || (ConsumeDecimal(rest, n) && rest == ":");
      if (!header) {
        if (report_) return false;  // "CPU Clock (Normal): 3600 MHz" in a report
        Fail(line, "malformed processor header (expected \"CPU n:\")");
      }
      StartProcessor(line);
      return true;
    }
    return false;
  }

  void AddLeaf(CpuidLeaf key, const CpuidRegisters& regs) {
    if (contents_.Processors.empty()) contents_.Processors.emplace_back();  // no header: one processor
    contents_.Processors.back().emplace(key, regs);  // a key that stands again keeps its first line
    previous_ = key;
    ++leafLines_;
  }

  // Without "[SL nn]" a line that repeats the previous line's leaf is its next subleaf.
  CpuidLeaf KeyOf(uint32_t leaf, std::optional<uint32_t> named) const {
    if (named) return {leaf, *named};
    if (previous_ && previous_->Leaf == leaf) return {leaf, previous_->Subleaf + 1};
    return {leaf, 0};
  }

  // "CPUID 00000001: 0000066A-00000000-00000000-0183F9FF [comment]"; older reports write
  // "CPUID 00000001  00000F29-..." or "CPUID 00000001 :...". A word that is no hexadecimal
  // number after "CPUID" ("CPUID Manufacturer : GenuineIntel") makes no leaf line.
  bool LeafLine(size_t line, std::string_view s) {
    s.remove_prefix(5);
    if (s.empty() || !IsBlank(s.front())) return false;
    s = TrimFront(s);
    size_t word = 0;
    while (word < s.size() && !IsBlank(s[word]) && s[word] != ':') ++word;
    for (size_t i = 0; i < word; ++i)
      if (!IsHex(s[i])) return false;
    if (word == 0) return false;
    const std::string bad = "malformed leaf line (expected \"CPUID LLLLLLLL: AAAAAAAA-BBBBBBBB-CCCCCCCC-DDDDDDDD\")";
    uint32_t leaf = 0;
    if (!ConsumeHex(s, 8, leaf)) Fail(line, bad);
    const bool blank = !s.empty() && IsBlank(s.front());
    s = TrimFront(s);
    if (!ConsumePrefix(s, ":") && !blank) Fail(line, bad);
    s = TrimFront(s);
    // The registers stand between dashes, or in one old report between blanks.
    uint32_t r[4];
    bool dashes = true;
    for (int i = 0; i < 4; ++i) {
      if (i == 1) dashes = !s.empty() && s.front() == '-';
      if (i > 0 && dashes && !ConsumePrefix(s, "-")) Fail(line, bad);
      if (i > 0 && !dashes) {
        if (s.empty() || !IsBlank(s.front())) Fail(line, bad);
        s = TrimFront(s);
      }
      if (!ConsumeHex(s, 8, r[i])) Fail(line, bad);
    }
    if (!s.empty() && !IsBlank(s.front())) Fail(line, bad);
    AddLeaf(KeyOf(leaf, NamedSubleaf(line, s)), {r[0], r[1], r[2], r[3]});
    return true;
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

  // `cpuid -r`: "0x00000000 0x00: eax=0x0000000d ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69"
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

  // `cpuid_tool --save`: "basic_cpuid[1]=000306a9 02100800 0d9ae3bf bfebfbff". Only the arrays
  // of x86 registers make leaf lines.
  bool ArrayLine(size_t line, std::string_view s) {
    const size_t open = s.find('[');
    if (open == std::string_view::npos) return false;
    const RegisterArrayRow* array = RegisterArrayNamed(s.substr(0, open));
    if (!array) return false;
    const std::string bad = "malformed leaf line (expected \"" + std::string(array->name) + "[n]=EAX EBX ECX EDX\")";
    s.remove_prefix(open + 1);
    size_t index = 0;
    if (!ConsumeDecimal(s, index) || !ConsumePrefix(s, "]=")) Fail(line, bad);
    if (index > (array->indexIsSubleaf ? 0xFFFFFFFFu : 0xFFFFFFFFu - array->base)) Fail(line, bad);
    uint32_t r[4];
    for (int i = 0; i < 4; ++i) {
      if (i > 0) {
        if (s.empty() || !IsBlank(s.front())) Fail(line, bad);
        s = TrimFront(s);
      }
      if (!ConsumeHex(s, 0, r[i])) Fail(line, bad);
    }
    if (!Trim(s).empty()) Fail(line, bad);
    const auto i = static_cast<uint32_t>(index);
    AddLeaf(array->indexIsSubleaf ? CpuidLeaf{array->base, i} : CpuidLeaf{array->base + i, 0},
            {r[0], r[1], r[2], r[3]});
    return true;
  }

  const std::string& file_;
  CpuidDumpContents contents_;
  bool report_ = false;          // a section header was seen: the file is a published report
  bool inOtherSection_ = false;  // in a report's section that holds no CPUID lines
  size_t leafLines_ = 0;
  std::optional<CpuidLeaf> previous_;  // the last leaf line's key in this processor
};

}  // namespace

CpuidDumpContents ParseCpuidDumpContents(std::string_view text, const std::string& file) {
  if (text.empty()) throw CpuidDumpError(file, 0, "the file is empty");
  if (text.size() > kMaxCpuidDumpBytes)
    throw CpuidDumpError(file, 0, "the file is larger than " + std::to_string(kMaxCpuidDumpBytes >> 20) + " MiB");
  Parser parser(file);
  size_t line = 0;
  while (!text.empty()) {
    ++line;
    const size_t end = text.find('\n');
    parser.Line(line, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return parser.Finish();
}

std::vector<CpuidTable> ParseCpuidDump(std::string_view text, const std::string& file) {
  return ParseCpuidDumpContents(text, file).Processors;
}

}  // namespace zelvo::platform
