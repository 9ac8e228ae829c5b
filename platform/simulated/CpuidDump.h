#pragma once
// Raw CPUID dumps: reading them into processor tables, and writing a machine's tables out.
//
// The formats read, each as its tool writes it:
//   CPUID 00000001: 0000066A-00000000-00000000-0183F9FF [comment]
//     under "------[ Logical CPU #n ]------" headers, one table a header, or none (one processor);
//   a published AIDA64/InstLatx64 report as it is: "------[ CPUID Registers / Logical CPU #n ]------"
//     and older headers ("CPUID Registers (CPU #n):", "CPU#000 AffMask: 0x...", "Group: 0x00
//     Affinity mask: 0x..."); a report's lines that are no CPUID lines or headers (its other
//     sections, cache summaries) are skipped and counted;
//   the raw output of `cpuid -r` and `cpuid -r -1`: "CPU n:" or "CPU:" headers and lines such as
//     "   0x00000000 0x00: eax=0x0000000d ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69";
//   `cpuid_tool --save` files: "_____ Logical CPU #n _____" headers and lines such as
//     "basic_cpuid[1]=000306a9 02100800 0d9ae3bf bfebfbff" (leaf by index) or
//     "intel_fn4[2]=..." (subleaf by index).
// Subleafs: a line's "[SL nn]" comment (hexadecimal) names its subleaf; without one, consecutive
// lines of one leaf are subleafs 0, 1, 2...; `cpuid -r` names them. A leaf that stands again later
// keeps its first lines. Outside a report, a line that is none of these is an error.

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simulated/SimulatedCpus.h"

namespace zelvo::platform {

class CpuidDumpError : public std::runtime_error {
 public:
  CpuidDumpError(const std::string& file, size_t line, const std::string& what);
  const std::string& File() const { return file_; }
  size_t Line() const { return line_; }  // 0 when the fault is not on one line

 private:
  std::string file_;
  size_t line_;
};

// A dump of 8192 processors (the kernel's most) in the most verbose format stays below this.
inline constexpr size_t kMaxCpuidDumpBytes = size_t{128} << 20;

struct CpuidDumpContents {
  std::vector<CpuidTable> Processors;
  size_t SkippedLines = 0;      // a report's lines that are no CPUID lines or headers
  size_t FirstSkippedLine = 0;  // the first of them, counted from 1; 0 when none
};

// Throws CpuidDumpError naming the file (and line) for anything it cannot read.
CpuidDumpContents ParseCpuidDumpContents(std::string_view text, const std::string& file);
CpuidDumpContents ReadCpuidDumpContents(const std::string& path);
// The processors alone.
std::vector<CpuidTable> ParseCpuidDump(std::string_view text, const std::string& file);
std::vector<CpuidTable> ReadCpuidDump(const std::string& path);

// Writes the first format, one "Logical CPU" section a processor; every line of a leaf with
// subleafs carries its "[SL nn]".
void WriteCpuidDump(std::ostream& out, const std::vector<CpuidTable>& processors);

// Reads every leaf the processors of a host offer: 0 to the standard maximum, 0x80000000 to the
// extended maximum, and the 0x80860000 range where present, with the subleafs of the leaves that
// have them. Pins to each processor in turn.
std::vector<CpuidTable> CaptureCpuidTables(ICpuHost& host);

}  // namespace zelvo::platform
