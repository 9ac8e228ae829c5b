#pragma once
// Raw CPUID dumps: reading them into processor tables, and writing a machine's tables out.
//
// Two formats are read:
//   CPUID 00000001: 0000066A-00000000-00000000-0183F9FF [comment]
//     optionally under "------[ Logical CPU #n ]------" headers, one table a header;
//   the raw output of `cpuid -r`: "CPU n:" headers and lines such as
//     "   0x00000000 0x00: eax=0x0000000d ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69".
// Subleafs: a line's "[SL nn]" comment (hexadecimal) names its subleaf; without one, consecutive
// lines of one leaf are subleafs 0, 1, 2...; `cpuid -r` names them. A leaf that stands again later
// keeps its first lines.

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

// Throws CpuidDumpError naming the file (and line) for anything it cannot read.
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
