/*
 * Exercises the CPUID dump code end to end. ParseCpuidDump and ParseCpuidDumpContents turn text in
 * several dump formats into one CpuidTable per processor, keyed by leaf or by leaf and subleaf,
 * the latter also counting the report lines it passes over; ReadCpuidDump and
 * ReadCpuidDumpContents do the same from a file. WriteCpuidDump writes tables in the headed format
 * that parses back equal, and CaptureCpuidTables fills tables from an ICpuHost, here a simulated
 * machine or a stub, pinning the thread to each processor in turn. Failures come as
 * CpuidDumpError, naming the file and, where it applies, the line.
 */
#if defined(__linux__)
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/simulated/CpuidDump.h"
#if defined(__linux__)
#include "support/NonRegularFiles.h"
#endif

using namespace zelvo::platform;

namespace {

// A header starts each processor's table; repeated leaf 0xB lines take their subleaf from the [SL
// nn] comment, a CRLF ending and lowercase hex are accepted, and the blank line between processors
// is passed over.
TEST(CpuidDump, ReadsHeadedTablesCommentsAndSubleafs) {
  const auto tables = ParseCpuidDump(
      "------[ Logical CPU #0 ]------\n"
      "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69 [GenuineIntel]\n"
      "CPUID 0000000B: 00000001-00000002-00000100-00000000 [SL 00]\n"
      "CPUID 0000000B: 00000007-0000000C-00000201-00000000 [SL 01]\r\n"
      "\n"
      "------[ Logical CPU #1 ]------\n"
      "CPUID 00000000: 00000002-756e6547-6c65746e-49656e69\n",
      "two.txt");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].at(0).Ebx, 0x756E6547u);
  // A bare leaf as key means subleaf 0, so this is the [SL 00] line.
  EXPECT_EQ(tables[0].at(0xB).Eax, 1u);
  EXPECT_EQ(tables[0].at({0xB, 1}).Eax, 7u);
  EXPECT_EQ(tables[1].at(0).Eax, 2u);
}

// Without a comment, consecutive lines of one leaf become subleafs 0, 1 and 2 in order.
TEST(CpuidDump, SubleafsByCommentByRepetitionAndFirstLineKept) {
  const auto tables = ParseCpuidDump(
      "CPUID 0000000D: 00000207-00000340-00000380-00000000 [SL 00] [x87]\n"
      "CPUID 0000000D: 00000040-00000340-00000000-00000000 [SL 09] [PKRU]\n"
      "CPUID 00000004: 04000121-01C0003F-0000003F-00000000\n"
      "CPUID 00000004: 04000122-01C0003F-0000003F-00000000\n"
      "CPUID 00000004: 04000143-03C0003F-000003FF-00000000\n"
      "CPUID 00000001: 00000001-00000000-00000000-00000000\n"
      "CPUID 00000004: 11111111-00000000-00000000-00000000\n",
      "sl.txt");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].at({0xD, 9}).Eax, 0x40u);  // hexadecimal, not a count of lines
  // Only the subleafs named are stored; 0 and 9 of leaf 0xD leave no 1 to 8 between them.
  EXPECT_EQ(tables[0].count({0xD, 1}), 0u);
  EXPECT_EQ(tables[0].at({4, 0}).Eax, 0x04000121u);
  EXPECT_EQ(tables[0].at({4, 2}).Eax, 0x04000143u);
  EXPECT_EQ(tables[0].count({4, 3}), 0u);  // leaf 4 standing again later keeps its first lines
}

TEST(CpuidDump, ReplaysSubleafsAndOldDumpsAlike) {
  TSimulatedCpus cpus(
      ParseCpuidDump("CPUID 00000004: 00000001-00000002-00000003-00000004\n"
                     "CPUID 00000004: 00000005-00000006-00000007-00000008\n"
                     "CPUID 00000001: 0000066A-00000000-00000000-0183F9FF\n",
                     "replay.txt"));
  // The second of two uncommented leaf 4 lines replays as subleaf 1.
  EXPECT_EQ(cpus.Cpuid(4, 1).Eax, 5u);
  EXPECT_EQ(cpus.Cpuid(4, 2), CpuidRegisters{});  // beyond the listed subleafs: zeros
  EXPECT_EQ(cpus.Cpuid(1, 0).Eax, 0x66Au);
}

TEST(CpuidDump, NoHeaderIsOneProcessor) {
  const auto tables = ParseCpuidDump("CPUID 00000000: 00000001-68747541-444D4163-69746E65\n", "one.txt");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].at(0).Edx, 0x69746E65u);
}

// Each "CPU n:" line opens a processor, and each leaf line carries the leaf and the subleaf as hex
// numbers before its four named registers.
TEST(CpuidDump, ReadsTheRawOutputOfCpuid) {
  const auto tables = ParseCpuidDump(
      "CPU 0:\n"
      "   0x00000000 0x00: eax=0x0000000d ebx=0x756e6547 ecx=0x6c65746e edx=0x49656e69\n"
      "   0x00000004 0x00: eax=0x04000121 ebx=0x02c0003f ecx=0x0000003f edx=0x00000000\n"
      "   0x00000004 0x01: eax=0x04000122 ebx=0x03c0003f ecx=0x0000003f edx=0x00000000\n"
      "CPU 1:\n"
      "   0x80000000 0x00: eax=0x80000008 ebx=0x00000000 ecx=0x00000000 edx=0x00000000\n",
      "raw.txt");
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].at(4).Eax, 0x04000121u);
  EXPECT_EQ(tables[0].at({4, 1}).Ebx, 0x03c0003fu);
  // An extended leaf keeps its full number, 0x80000000, in the second processor's table.
  EXPECT_EQ(tables[1].at(0x80000000u).Eax, 0x80000008u);
}

// A published AIDA64 report as it is: its sections without CPUID lines, the lines around the
// CPUID lines and the cache summary are passed over and counted; "CPUID Manufacturer" and the
// "All CPUs" list make no leaf lines and no processors.
TEST(CpuidDump, ReadsAPublishedReportAsItIs) {
  const CpuidDumpContents dump = ParseCpuidDumpContents(
      "------[ Versions ]------\n"                                            // 1
      "\n"                                                                    // 2
      "Program Version : AIDA64 v7.00\n"                                      // 3 skipped
      "------[ CPU Info ]------\n"                                            // 4
      "CPUID Manufacturer : GenuineIntel\n"                                   // 5 skipped
      "CPUID Revision     : 000B0671h\n"                                      // 6 skipped
      "CPU Type           : 8C+16c Intel Core i9-13900K\n"                    // 7 skipped
      "------[ CPUID Registers / Logical CPU #0 ]------\n"                    // 8
      "\n"                                                                    // 9
      "allcpu: Package 0 / Core 0 / Thread 0: Valid\n"                        // 10 skipped
      "CPUID 00000000: 00000020-756E6547-6C65746E-49656E69 [GenuineIntel]\n"  // 11
      "CPUID 00000004: 3C004121-02C0003F-0000003F-00000000 [SL 00] [L1D: 48 KB]\n"
      "CPUID 00000004: 3C004122-01C0003F-0000003F-00000000 [SL 01] [L1I: 32 KB]\n"
      "\n"
      "L1    Data Cache:    48 KB, 12-way Associative, 64-byte Line\n"  // 15 skipped
      "------[ CPUID Registers / Logical CPU #1 Virtual ]------\n"
      "CPUID 00000000: 00000020-756E6547-6C65746E-49656E69 [GenuineIntel]\n"
      "CPUID 00000001: 000B0671-01800800-7FFAFBFF-BFEBFBFF\n"
      "------[ All CPUs ]------\n"
      "CPU   0: APICID    0 / Package 0 / Core   0 / Thread 0: Valid\n"     // 20 skipped
      "CPU 1: APICID  1 / Package 0 / Core 0 / Thread 1: Valid, Virtual\n"  // 21 skipped
      "------[ MSR Registers / Logical CPU #0 ]------\n"
      "MSR 00000017: 0010-0000-0000-0000 [PlatID = 4]\n"       // 23 skipped
      "CPUID 00000001: 11111111-00000000-00000000-00000000\n"  // 24 skipped: no CPUID section
      "MSR 00000049: < FAILED >\n",                            // 25 skipped
      "report.txt");
  ASSERT_EQ(dump.Processors.size(), 2u);
  // Processor 0 holds leaf 0 and subleafs 0 and 1 of leaf 4, three entries; the leaf 1 line under
  // the MSR section is added to neither processor.
  EXPECT_EQ(dump.Processors[0].size(), 3u);
  EXPECT_EQ(dump.Processors[0].at({4, 1}).Eax, 0x3C004122u);
  // The header marked Virtual still opens processor 1.
  EXPECT_EQ(dump.Processors[1].at(1).Eax, 0x000B0671u);
  EXPECT_EQ(dump.SkippedLines, 11u);
  EXPECT_EQ(dump.FirstSkippedLine, 3u);
}

// The headers and leaf lines of older reports and of InstLatx64's dumpers, one case a form.
TEST(CpuidDump, ReadsOlderReportsAndDumpers) {
  // Every form yields two processors with leaves 0 and 1; the second form also varies what follows
  // the leaf (blanks and a tab, a blank and a colon, one blank), and the AffMask form mixes blank
  // and dash separators and ends lines with a space.
  const struct {
    const char* form;
    const char* text;
    size_t skipped;
  } cases[] = {
      {"EVEREST report",
       "------[ Logical CPU #0 ]------\nallcpu: Valid\n"
       "CPUID 00000000: 00000002-756E6547-6C65746E-49656E69\nCPUID 00000001: 00000F29-00020809-00004400-BFEBFBFF\n"
       "------[ Logical CPU #1 ]------\nallcpu: Valid, Virtual\n"
       "CPUID 00000000: 00000002-756E6547-6C65746E-49656E69\nCPUID 00000001: 00000F29-01020809-00004400-BFEBFBFF\n",
       2},
      {"CPUID Registers (CPU #n), registers after a tab",
       "CPUID Registers (CPU #1):\nCPUID 00000000  \t00000002-756E6547-6C65746E-49656E69\n"
       "CPUID 00000001  \t00000F29-00020809-00004400-BFEBFBFF\n \n"
       "CPUID Registers (CPU #2 Virtual):\nCPUID 00000000 :00000002-756E6547-6C65746E-49656E69\n"
       "CPUID 00000001 00000F29-01020809-00004400-BFEBFBFF\n",
       0},
      {"AffMask dumper, registers between blanks",
       "CPU#000 AffMask: 0x0000000000000001 \nCPUID 00000000: 00000002 756E6547 6C65746E 49656E69\n"
       "CPUID 00000001: 00000F29 00020809 00004400 BFEBFBFF\n\n"
       "CPU#001 AffMask: 0x00:00000000:00000002 \nCPUID 00000000: 00000002-756E6547-6C65746E-49656E69\n"
       "CPUID 00000001: 00000F29-01020809-00004400-BFEBFBFF \n",
       0},
      {"group dumper",
       "Group: 0x00 Affinity mask: 0x0000000000000001\nCPUID 00000000: 00000002-756E6547-6C65746E-49656E69\n"
       "CPUID 00000001: 00000F29-00020809-00004400-BFEBFBFF \n"
       "Group: 0x00 Affinity mask: 0x0000000000000002\nCPUID 00000000: 00000002-756E6547-6C65746E-49656E69\n"
       "CPUID 00000001: 00000F29-01020809-00004400-BFEBFBFF \n",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    const CpuidDumpContents dump = ParseCpuidDumpContents(c.text, "old.txt");
    ASSERT_EQ(dump.Processors.size(), 2u);
    for (uint32_t p = 0; p < 2; ++p) {
      EXPECT_EQ(dump.Processors[p].at(0).Ebx, 0x756E6547u);
      // Leaf 1 EBX differs only in its top byte, 00 on the first processor and 01 on the second,
      // so a swapped or merged processor shows here.
      EXPECT_EQ(dump.Processors[p].at(1).Ebx >> 24, p);  // each processor its own APIC id
    }
    // Only the first form has lines to pass over, its two allcpu lines; the line holding one space
    // in the second form is not counted.
    EXPECT_EQ(dump.SkippedLines, c.skipped);
  }
}

// `cpuid -r -1` names no processor; `cpuid_tool --save` writes arrays indexed by leaf or subleaf,
// with or without processor headers.
TEST(CpuidDump, ReadsCpuidOneProcessorAndCpuidToolFiles) {
  // A bare "CPU:" opens the single processor, and the second column still gives the subleaf, 1 for
  // leaf 7.
  const auto one = ParseCpuidDump(
      "CPU:\n"
      "   0x00000000 0x00: eax=0x0000000d ebx=0x68747541 ecx=0x444d4163 edx=0x69746e65\n"
      "   0x00000007 0x01: eax=0x00000030 ebx=0x00000000 ecx=0x00000000 edx=0x00000000\n",
      "one.txt");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].at({7, 1}).Eax, 0x30u);

  // In the saved-array form basic_cpuid[i] is leaf i, ext_cpuid[i] leaf 0x80000000 + i,
  // intel_fn4[i] and intel_fn11[i] subleaf i of leaves 4 and 0xB, and amd_fn8000001dh[i] subleaf i
  // of 0x8000001D; the version line and the underlined headers are not counted as skipped.
  const CpuidDumpContents saved = ParseCpuidDumpContents(
      "version=0.6.2\n"
      "\n"
      "_________________ Logical CPU #0 _________________\n"
      "basic_cpuid[0]=0000000d 756e6547 6c65746e 49656e69\n"
      "basic_cpuid[4]=1c004121 01c0003f 0000003f 00000000\n"
      "ext_cpuid[6]=00000000 00000000 01006040 00000000\n"
      "intel_fn4[0]=00000000 00000000 00000000 00000000\n"  // (4, 0) again: the first line stays
      "intel_fn4[2]=1c004143 00c0003f 000003ff 00000000\n"
      "intel_fn11[1]=00000004 00000008 00000201 00000000\n"
      "amd_fn8000001dh[3]=0001c163 03c0003f 00003fff 00000001\n"
      "\n"
      "_________________ Logical CPU #1 _________________\n"
      "basic_cpuid[1]=000906ea 01100800 4ffaebbf bfebfbff\n",
      "saved.txt");
  ASSERT_EQ(saved.Processors.size(), 2u);
  const CpuidTable& t = saved.Processors[0];
  EXPECT_EQ(t.at(0).Ebx, 0x756E6547u);
  EXPECT_EQ(t.at({4, 0}).Eax, 0x1C004121u);
  EXPECT_EQ(t.at({4, 2}).Ecx, 0x3FFu);
  EXPECT_EQ(t.at(0x80000006u).Ecx, 0x01006040u);
  EXPECT_EQ(t.at({0xB, 1}).Ebx, 8u);
  EXPECT_EQ(t.at({0x8000001Du, 3}).Eax, 0x0001C163u);
  EXPECT_EQ(saved.Processors[1].at(1).Ebx, 0x01100800u);
  EXPECT_EQ(saved.SkippedLines, 0u);

  // Without a processor header the arrays form one processor.
  const auto single = ParseCpuidDump("version=0.4.0\nbasic_cpuid[0]=00000001 68747541 444d4163 69746e65\n", "1.txt");
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].at(0).Edx, 0x69746E65u);
}

// One malformed dump: its text, the line the error must report, 0 where the fault lies with the
// whole file, and the start of the expected message.
struct BadDump {
  const char* text;
  size_t line;
  const char* message;
};

TEST(CpuidDump, ErrorsNameTheFileAndLine) {
  const BadDump cases[] = {
      {"", 0, "bad.txt: the file is empty"},
      {"\n\n", 0, "bad.txt: no CPUID leaf lines"},
      {"CPUID 00000000: 00000001-756E6547-6C65746E\n", 1, "bad.txt:1: malformed leaf line"},
      {"CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\nCPUID 0000001: 1-2-3-4\n", 2,
       "bad.txt:2: malformed leaf line"},
      {"CPUID 00000000: 0000000G-756E6547-6C65746E-49656E69\n", 1, "bad.txt:1: malformed leaf line"},
      {"CPUID 00000000: 00000001-756E6547-6C65746E-49656E691\n", 1, "bad.txt:1: malformed leaf line"},
      {"hello\n", 1, "bad.txt:1: not a CPUID dump line"},
      {"   0x00000000 0x00: eax=0x0000000d ebx=0x756e6547\n", 1, "bad.txt:1: malformed leaf line"},
      {"------[ Logical CPU #x ]------\n", 1, "bad.txt:1: malformed processor header"},
      {"------[ Logical CPU #0 ]------\n------[ Logical CPU #1 ]------\nCPUID 00000000: 00000001-0-0-0\n", 3,
       "bad.txt:3: malformed leaf line"},
      {"CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\nCPUID 0000000B: 1-2-3-4\n", 2,
       "bad.txt:2: malformed leaf line"},
      {"CPUID 0000000B: 00000001-00000002-00000100-00000000 [SL xy]\n", 1, "bad.txt:1: malformed subleaf comment"},
      // Outside a report a line the grammar does not know is an error, not a skipped line.
      {"allcpu: Valid\nCPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n", 1, "bad.txt:1: not a CPUID dump line"},
      {"CPUID Manufacturer : GenuineIntel\n", 1, "bad.txt:1: not a CPUID dump line"},
      {"CPU x:\n", 1, "bad.txt:1: malformed processor header"},
      {"------[ Versions\n", 1, "bad.txt:1: malformed section header"},
      {"------[ Logical CPU #0 ]------ CPUID\n", 1, "bad.txt:1: malformed section header"},
      // Inside a report a line that starts as a leaf line must be one.
      {"------[ CPUID Registers / Logical CPU #0 ]------\nallcpu: Valid\nCPUID 00000000: 00000001-756E6547\n", 3,
       "bad.txt:3: malformed leaf line"},
      {"------[ CPUID Registers / Logical CPU #x ]------\n", 1, "bad.txt:1: malformed processor header"},
      {"basic_cpuid[1]=000306a9 02100800 0d9ae3bf\n", 1, "bad.txt:1: malformed leaf line"},
      {"basic_cpuid[1]=000306a9-02100800-0d9ae3bf-bfebfbff\n", 1, "bad.txt:1: malformed leaf line"},
      {"ext_cpuid[2147483648]=0 0 0 0\n", 1, "bad.txt:1: malformed leaf line"},
      {"arm_midr=00000000410fd034\n", 1, "bad.txt:1: not a CPUID dump line"},
  };
  for (const BadDump& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseCpuidDump(c.text, "bad.txt");
      ADD_FAILURE() << "no error";
    } catch (const CpuidDumpError& e) {
      EXPECT_EQ(e.Line(), c.line);
      // rfind from position 0 matches only at the start, so this checks that the message begins
      // with the expected text and lets it go on after it.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(CpuidDump, BinaryDataIsAnError) {
  // The explicit length keeps the NUL byte and what follows it, which a plain C string would cut
  // off: 52 bytes of leaf line and 8 of the second line. The literal is split after \x7f so the
  // next letters are not read as more digits of that escape.
  const std::string binary(
      "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n\x7f"
      "ELF\x01\x00\x02\n",
      60);
  try {
    ParseCpuidDump(binary, "bad.bin");
    FAIL();
  } catch (const CpuidDumpError& e) {
    EXPECT_EQ(e.Line(), 2u);
    EXPECT_STREQ(e.what(), "bad.bin:2: binary data (a NUL byte)");
  }
}

TEST(CpuidDump, AProcessorWithoutLeavesIsAnError) {
  // Processor 1's header has no leaf lines after it, which fails even though processor 0 is
  // complete.
  EXPECT_THROW(ParseCpuidDump("------[ Logical CPU #0 ]------\nCPUID 00000000: 00000001-00000000-00000000-00000000\n"
                              "------[ Logical CPU #1 ]------\n",
                              "half.txt"),
               CpuidDumpError);
}

TEST(CpuidDump, MissingFileNamesIt) {
  try {
    // A file that cannot be opened is named by its path alone, with no line.
    ReadCpuidDump("/nonexistent/dump.txt");
    FAIL();
  } catch (const CpuidDumpError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/dump.txt: cannot open the file");
  }
}

#if defined(__linux__)
// Linux only: the FIFO and the link to a device are made with POSIX calls.
// A dump that is no regular file is refused at once, by name, instead of blocking or reading on.
TEST(CpuidDump, AFileThatIsNotRegularIsRefused) {
  // The folder's name carries the process id, so concurrent runs of the tests do not share it.
  const std::string folder = std::filesystem::temp_directory_path() / ("zelvo-dump-" + std::to_string(::getpid()));
  std::filesystem::create_directory(folder);
  for (const auto& c : zelvo::testing::kNonRegularFiles) {
    SCOPED_TRACE(c.what);
    const std::string path = folder + "/dump.txt";
    // Each case reuses the same path, so whatever the previous case made there is removed first.
    std::filesystem::remove_all(path);
    // Each entry of kNonRegularFiles makes one kind of non-regular file at the path; the test
    // stops if that fails.
    ASSERT_TRUE(c.make(path));
    try {
      ReadCpuidDump(path);
      ADD_FAILURE() << "not refused";
    } catch (const CpuidDumpError& e) {
      EXPECT_EQ(std::string(e.what()), path + ": not a regular file");
    }
  }
  // Removes the folder and what the last case left in it.
  std::filesystem::remove_all(folder);
}
#endif

TEST(CpuidDump, WrittenDumpReadsBack) {
  // Two tables mixing bare-leaf and leaf-subleaf keys, an extended leaf and an all-ones register,
  // so the round trip covers each.
  std::vector<CpuidTable> tables(2);
  tables[0][0] = {1, 0x756E6547, 0x6C65746E, 0x49656E69};
  tables[0][0x80000000u] = {0x80000004u, 0, 0, 0};
  tables[1][0] = {1, 2, 3, 0xFFFFFFFFu};
  tables[1][{4, 0}] = {0x121, 0, 0, 0};
  tables[1][{4, 1}] = {0x122, 0, 0, 0};
  tables[1][{0xD, 9}] = {0x40, 0, 0, 0};
  std::ostringstream out;
  WriteCpuidDump(out, tables);
  // Subleafs are written as [SL nn] comments in two digits, subleaf 9 as 09.
  EXPECT_NE(out.str().find("CPUID 00000004: 00000122-00000000-00000000-00000000 [SL 01]"), std::string::npos);
  EXPECT_NE(out.str().find("CPUID 0000000D: 00000040-00000000-00000000-00000000 [SL 09]"), std::string::npos);
  // The 31 characters are the header line and its newline and the 51 the first leaf line, so the
  // text starts with processor 0's header and then its leaf 0 in uppercase hex.
  EXPECT_EQ(out.str().substr(0, 31 + 51),
            "------[ Logical CPU #0 ]------\nCPUID 00000000: 00000001-756E6547-6C65746E-49656E69");
  // Parsing the written text gives back tables equal to those written.
  EXPECT_EQ(ParseCpuidDump(out.str(), "round.txt"), tables);
}

// A host whose leaf 4 lists two caches and whose leaf 0xD answers only subleafs 0 and 2.
class TSubleafHost final : public zelvo::TInterfacedObject<ICpuHost> {
 public:
  // Leaf 0 reports 0xD as the highest standard leaf; leaf 4 answers subleafs 0 and 1 and zeros
  // beyond, leaf 0xD only 0 and 2 with EBX set to the subleaf, the extended range has no leaf past
  // its base, and any other leaf returns its own number in EAX.
  CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) override {
    if (leaf == 0) return {0xD, 0, 0, 0};
    if (leaf == 4) return subleaf < 2 ? CpuidRegisters{0x121 + subleaf, 0, 0, 0} : CpuidRegisters{};
    if (leaf == 0xD) return subleaf == 0 || subleaf == 2 ? CpuidRegisters{7, subleaf, 0, 0} : CpuidRegisters{};
    if (leaf == 0x80000000u) return {0x80000000u, 0, 0, 0};
    return {leaf, 0, 0, 0};
  }
  // A single processor, numbered as its index, with affinity to processor 0.
  uint32_t ProcessorCount() override { return 1; }
  uint32_t ProcessorNumber(uint32_t index) override { return index; }
  zelvo::platform::CpuSet Affinity() override { return zelvo::platform::CpuSet::Of(0); }
  uint32_t CurrentProcessor() const override { return 0; }
  // Returns an empty setter for any name.
  AffinitySetter LookupAffinitySetter(std::string_view, std::string_view) override { return {}; }
  void YieldTimeSlice() override {}
};

TEST(CpuidDump, CaptureKeepsTheSubleafsOfTheLeavesThatHaveThem) {
  TSubleafHost host;
  const std::vector<CpuidTable> tables = CaptureCpuidTables(host);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].at({4, 1}).Eax, 0x122u);
  EXPECT_EQ(tables[0].count({4, 2}), 0u);  // type 0 ends the list
  EXPECT_EQ(tables[0].at({0xD, 2}).Ebx, 2u);
  EXPECT_EQ(tables[0].count({0xD, 1}), 0u);  // sparse: only those that answer
  EXPECT_EQ(tables[0].count({1, 1}), 0u);    // a leaf without subleafs
}

// ZELVO_DUMPS_DIR names the folder of sample dumps; the ASSERT tells a missing file apart from one
// that fails to parse.
TEST(CpuidDump, EveryReferenceDumpReads) {
  for (const char* name : {"intel-pentium-iii-katmai-dual.txt", "amd-ryzen-5-3600-6-core-processor.txt",
                           "amd-k5-pr100.txt", "via-samuel.txt"}) {
    const std::string path = std::string(ZELVO_DUMPS_DIR) + "/" + name;
    ASSERT_TRUE(std::ifstream(path)) << "missing test data: " << path;
    EXPECT_FALSE(ReadCpuidDump(path).empty()) << name;
  }
}

// Today's processors, waiting for the library's fixes before they get golden reports: each reads
// whole, the 384 processors of the two-socket server included.
TEST(CpuidDump, EveryPendingDumpReadsWhole) {
  const struct {
    const char* name;
    size_t processors;
  } cases[] = {
      {"13th-gen-intel-core-i9-13900k.txt", 32},
      {"intel-core-ultra-5-125h.txt", 18},
      {"amd-epyc-9654-96-core-processor-dual.txt", 384},
      {"amd-ryzen-9-7950x-16-core-processor.txt", 32},
      {"zhaoxin-kaixian-kx-7000.txt", 8},
      {"zhaoxin-kaisheng-kh-40000-16.txt", 16},
      {"intel-core-i7-5775c-cpu.txt", 8},
      {"intel-core-i7-4770r-cpu.txt", 8},
      {"intel-pentium-gold-g5400-cpu.txt", 4},
      {"via-quadcore-l4700.txt", 4},
      {"intel-pentium-4-cpu-2.80ghz.txt", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string(ZELVO_DUMPS_DIR) + "/pending/" + c.name;
    ASSERT_TRUE(std::ifstream(path)) << "missing test data: " << path;
    const CpuidDumpContents dump = ReadCpuidDumpContents(path);
    ASSERT_EQ(dump.Processors.size(), c.processors);
    // These dumps are read with no line passed over.
    EXPECT_EQ(dump.SkippedLines, 0u);
    // count is nonzero only for a present key, so every processor must hold leaves 0 and 1.
    for (const CpuidTable& t : dump.Processors) EXPECT_TRUE(t.count(0) && t.count(1));
  }
}

// Every leaf of every range, each processor under one pinning, the one the thread is on first,
// and the caller's affinity back at the end.
TEST(CpuidCapture, ReadsEveryProcessorOncePinnedAndRestoresTheMask) {
  // Three processors whose leaf 0 sets the standard maximum at 2 and whose 0x80000000 sets the
  // extended one at 0x80000001; the values that carry p tell the processors apart.
  std::vector<CpuidTable> machine(3);
  for (uint32_t p = 0; p < 3; ++p) {
    machine[p][0] = {2, p, 0, 0};
    machine[p][1] = {0x600 + p, 0, 0, 0};
    machine[p][2] = {p, p, p, p};
    machine[p][3] = {9, 9, 9, 9};  // beyond the standard maximum
    machine[p][0x80000000u] = {0x80000001u, 0, 0, 0};
    machine[p][0x80000001u] = {0, 0, 0, p};
  }
  // Range(1, 2) holds processor 1 alone, which is why the first pin in the history is processor 1.
  zelvo::platform::CpuSet start = zelvo::platform::CpuSet::Range(1, 2);  // on processor 1
  auto host = zelvo::Make<TSimulatedCpus, TSimulatedCpus>(machine, true, zelvo::platform::CpuLayout{{}, start});
  // Called before the capture, so the history checked below covers every pin the capture makes.
  host->RecordAffinityHistory();
  const auto tables = CaptureCpuidTables(*host);
  ASSERT_EQ(tables.size(), 3u);
  for (uint32_t p = 0; p < 3; ++p) {
    CpuidTable expected = machine[p];
    // Leaf 3 lies past the maximum in leaf 0, so the capture must not record it.
    expected.erase(3);
    EXPECT_EQ(tables[p], expected) << "processor " << p;
  }
  using zelvo::platform::CpuSet;
  // Processor 1 is read first because the thread starts there, then 0 and 2, and the starting set
  // comes back last.
  EXPECT_EQ(host->AffinityHistory(), (std::vector<CpuSet>{CpuSet::Of(1), CpuSet::Of(0), CpuSet::Of(2), start}));
  EXPECT_EQ(host->Affinity(), start);
}

// A sparse leaf is read where its bitmap names a subleaf, and nowhere else: leaf 0xD names its
// state components in subleaf 0 (EAX:EDX) and subleaf 1 (ECX:EDX), leaf 0x10 its resources in
// subleaf 0 EBX; a leaf without subleafs costs one CPUID.
TEST(CpuidCapture, ReadsTheSubleafsASparseLeafNames) {
  CpuidTable t;
  // Leaf 0 sets the standard maximum at 0x10, so leaves 1 to 0x10 are all read.
  t[0] = {0x10, 0, 0, 0};
  t[{0xD, 0}] = {0b100, 0, 0, 1};      // components 2 and 32
  t[{0xD, 1}] = {0xF, 0, 1u << 8, 0};  // supervisor component 8
  t[{0xD, 2}] = {0x100, 0x240, 0, 0};
  t[{0xD, 5}] = {0x40, 0x340, 0, 0};  // answers, but not named
  t[{0xD, 8}] = {0x80, 0, 1, 0};
  t[{0xD, 32}] = {0x20, 0, 0, 0};
  t[{0x10, 0}] = {0, 0b10, 0, 0};  // resource 1
  t[{0x10, 1}] = {0xA, 0xFF, 0, 0xF};
  t[0x80000000u] = {0x80000000u, 0, 0, 0};
  auto host = zelvo::Make<TSimulatedCpus, TSimulatedCpus>(std::vector<CpuidTable>{t});
  const auto tables = CaptureCpuidTables(*host);
  ASSERT_EQ(tables.size(), 1u);
  CpuidTable expected = t;
  // Subleaf 5 answers, but no bitmap names it, so it must be absent.
  expected.erase({0xD, 5});
  // Standard leaves the table lacks come back as all zeros and are stored under subleaf 0; 0xD and
  // 0x10 already hold their expected entries, and the zero subleaf 1 that ends the lists of leaves
  // 4 and 0xB is not stored.
  for (uint32_t leaf = 1; leaf <= 0x10; ++leaf)
    if (leaf != 0xD && leaf != 0x10) expected[leaf] = {};
  EXPECT_EQ(tables[0], expected);
  // Three range bases; leaves 0 to 0x10 and 0x80000000; subleafs 1, 2, 8 and 32 of 0xD and 1 of
  // 0x10; subleaf 1 of 4 and of 0xB, whose lists end there. Every subleaf of 0xD would be 63 more.
  EXPECT_EQ(host->CpuidCalls(), 3u + 18u + 5u + 2u);
}

}  // namespace
