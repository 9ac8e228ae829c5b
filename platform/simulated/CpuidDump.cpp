#include "platform/simulated/CpuidDump.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <span>
#include <sstream>

#include "platform/FileSystem.h"

namespace zelvo::platform {
namespace {

// What one capture pins to at most: the kernel's largest processor count.
constexpr uint32_t kMaxCaptured = 8192;
constexpr uint32_t kMaxSubleafs = 64;  // leaf 0xD, the longest, has 63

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

}  // namespace

CpuidDumpError::CpuidDumpError(const std::string& file, size_t line, const std::string& what)
    : std::runtime_error(file + (line ? ":" + std::to_string(line) : std::string()) + ": " + what),
      file_(file),
      line_(line) {}

// Through the file system, which refuses a FIFO, a device or a folder at once; the read stops one
// byte past the largest dump, so no file makes it allocate more.
CpuidDumpContents ReadCpuidDumpContents(const std::string& path) {
  std::string text;
  try {
    Ref<IInputFile> file = FileSystem().OpenForReading(path);
    if (!file) throw CpuidDumpError(path, 0, "cannot open the file");
    size_t used = 0;
    for (;;) {
      text.resize(std::min(used + 64 * 1024, kMaxCpuidDumpBytes + 1));
      const size_t n = file->Read(std::span(text.data() + used, text.size() - used));
      used += n;
      if (n == 0 || used > kMaxCpuidDumpBytes) break;
    }
    text.resize(used);
  } catch (const FileSystemError& e) {
    throw CpuidDumpError(path, 0,
                         e.Kind() == IoFailure::NotRegularFile
                             ? "not a regular file"
                             : "cannot read the file: " + std::string(std::strerror(e.Code())));
  }
  return ParseCpuidDumpContents(text, path);
}

std::vector<CpuidTable> ReadCpuidDump(const std::string& path) { return ReadCpuidDumpContents(path).Processors; }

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
  const uint32_t n = std::min<uint32_t>(host.ProcessorCount(), kMaxCaptured);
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
