#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/simulated/CpuidDump.h"

using namespace zelvo::platform;

namespace {

TEST(CpuidDump, ReadsHeadedTablesCommentsAndFirstSubleaf) {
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
  EXPECT_EQ(tables[0].at(0xB).Eax, 1u);  // the first line of a leaf counts
  EXPECT_EQ(tables[1].at(0).Eax, 2u);
}

TEST(CpuidDump, NoHeaderIsOneProcessor) {
  const auto tables = ParseCpuidDump("CPUID 00000000: 00000001-68747541-444D4163-69746E65\n", "one.txt");
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_EQ(tables[0].at(0).Edx, 0x69746E65u);
}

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
  EXPECT_EQ(tables[0].at(4).Eax, 0x04000121u);  // sub-leaf 0
  EXPECT_EQ(tables[1].at(0x80000000u).Eax, 0x80000008u);
}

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
  };
  for (const BadDump& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseCpuidDump(c.text, "bad.txt");
      ADD_FAILURE() << "no error";
    } catch (const CpuidDumpError& e) {
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(CpuidDump, BinaryDataIsAnError) {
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
  EXPECT_THROW(ParseCpuidDump("------[ Logical CPU #0 ]------\nCPUID 00000000: 00000001-00000000-00000000-00000000\n"
                              "------[ Logical CPU #1 ]------\n",
                              "half.txt"),
               CpuidDumpError);
}

TEST(CpuidDump, MissingFileNamesIt) {
  try {
    ReadCpuidDump("/nonexistent/dump.txt");
    FAIL();
  } catch (const CpuidDumpError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/dump.txt: cannot open the file");
  }
}

TEST(CpuidDump, WrittenDumpReadsBack) {
  std::vector<CpuidTable> tables(2);
  tables[0][0] = {1, 0x756E6547, 0x6C65746E, 0x49656E69};
  tables[0][0x80000000u] = {0x80000004u, 0, 0, 0};
  tables[1][0] = {1, 2, 3, 0xFFFFFFFFu};
  std::ostringstream out;
  WriteCpuidDump(out, tables);
  EXPECT_EQ(out.str().substr(0, 31 + 51),
            "------[ Logical CPU #0 ]------\nCPUID 00000000: 00000001-756E6547-6C65746E-49656E69");
  EXPECT_EQ(ParseCpuidDump(out.str(), "round.txt"), tables);
}

TEST(CpuidDump, EveryReferenceDumpReads) {
  for (const char* name : {"intel-pentium-iii-katmai-dual.txt", "amd-ryzen-5-3600-6-core-processor.txt",
                           "amd-k5-pr100.txt", "via-samuel.txt"}) {
    const std::string path = std::string(ZELVO_DUMPS_DIR) + "/" + name;
    ASSERT_TRUE(std::ifstream(path)) << "missing test data: " << path;
    EXPECT_FALSE(ReadCpuidDump(path).empty()) << name;
  }
}

// Every leaf of every range, each processor under one pinning, the one the thread is on first,
// and the caller's affinity back at the end.
TEST(CpuidCapture, ReadsEveryProcessorOncePinnedAndRestoresTheMask) {
  std::vector<CpuidTable> machine(3);
  for (uint32_t p = 0; p < 3; ++p) {
    machine[p][0] = {2, p, 0, 0};
    machine[p][1] = {0x600 + p, 0, 0, 0};
    machine[p][2] = {p, p, p, p};
    machine[p][3] = {9, 9, 9, 9};  // beyond the standard maximum
    machine[p][0x80000000u] = {0x80000001u, 0, 0, 0};
    machine[p][0x80000001u] = {0, 0, 0, p};
  }
  auto host = zelvo::Make<TSimulatedCpus, TSimulatedCpus>(machine);
  host->SetAffinityMaskDirectly(0b110);  // on processor 1
  const auto tables = CaptureCpuidTables(*host);
  ASSERT_EQ(tables.size(), 3u);
  for (uint32_t p = 0; p < 3; ++p) {
    CpuidTable expected = machine[p];
    expected.erase(3);
    EXPECT_EQ(tables[p], expected) << "processor " << p;
  }
  EXPECT_EQ(host->MaskHistory(), (std::vector<uint64_t>{0b010, 0b001, 0b100, 0b110}));
  EXPECT_EQ(host->AffinityMask(), 0b110u);
}

}  // namespace
