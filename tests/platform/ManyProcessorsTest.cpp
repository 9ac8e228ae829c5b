// Machines of hundreds and thousands of processors: dumps of any size up to the kernel's most,
// and a simulated machine that pins and answers each of them.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/simulated/CpuidDump.h"

using namespace zelvo::platform;

namespace {

// One processor of a two-socket server with x2APIC ids: leaf 1 holds the id's low 8 bits, leaf
// 0xB the whole id. The rest of the template is what every processor says alike.
std::string ProcessorText(uint32_t p) {
  char text[512];
  std::snprintf(text, sizeof text,
                "------[ CPUID Registers / Logical CPU #%u ]------\n"
                "CPUID 00000000: 0000000B-756E6547-6C65746E-49656E69 [GenuineIntel]\n"
                "CPUID 00000001: 000806F8-%02X400800-7FFEFBFF-BFEBFBFF\n"
                "CPUID 0000000B: 00000001-00000002-00000100-%08X [SL 00]\n"
                "CPUID 0000000B: 0000000C-00000100-00000201-%08X [SL 01]\n",
                p, p & 0xFF, p, p);
  return text;
}

std::string DumpText(uint32_t processors) {
  std::string text;
  for (uint32_t p = 0; p < processors; ++p) text += ProcessorText(p);
  return text;
}

TEST(ManyProcessors, DumpsOfAnySizeLoad) {
  for (uint32_t n : {256u, 384u, 4096u, 8192u}) {
    SCOPED_TRACE(n);
    const std::vector<CpuidTable> tables = ParseCpuidDump(DumpText(n), "server.txt");
    ASSERT_EQ(tables.size(), n);
    for (uint32_t p : {0u, 255u, n / 2, n - 1}) {
      EXPECT_EQ(tables[p].at({0xB, 1}).Edx, p);
      EXPECT_EQ(tables[p].at(1).Ebx >> 24, p & 0xFF);
    }
  }
}

TEST(ManyProcessors, PastTheKernelsMostIsAnErrorAtTheHeader) {
  try {
    ParseCpuidDump(DumpText(8193), "huge.txt");
    FAIL() << "no error";
  } catch (const CpuidDumpError& e) {
    EXPECT_EQ(e.Line(), 8192u * 5 + 1);
    EXPECT_STREQ(e.what(), "huge.txt:40961: more than 8192 processors (the most a kernel supports)");
  }
}

std::vector<CpuidTable> Tables(uint32_t n) {
  std::vector<CpuidTable> tables(n);
  for (uint32_t p = 0; p < n; ++p) {
    tables[p][0] = {0xB, 0x756E6547, 0x6C65746E, 0x49656E69};
    tables[p][{0xB, 0}] = {1, 2, 0x100, p};
    tables[p][0x80000000u] = {0x80000000u, 0, 0, 0};
  }
  return tables;
}

// Pinning to any one of thousands answers from that processor's table; a set whose lowest
// processors are offline answers from its lowest online one; a set of offline processors alone is
// refused and changes nothing.
TEST(ManyProcessors, EachPinningAnswersFromItsProcessor) {
  constexpr uint32_t n = 4096;
  CpuLayout layout;
  for (uint32_t i = 0; i < n; ++i) layout.Online.push_back(2 * i);  // the odd processors are offline
  TSimulatedCpus cpus(Tables(n), true, layout);
  const AffinitySetter pin = cpus.LookupAffinitySetter("KERNEL32.DLL", "SetProcessAffinityMask");
  const struct {
    const char* label;
    CpuSet set;
    uint32_t index;
  } cases[] = {
      {"processor 0", CpuSet::Of(0), 0},
      {"the 256th online processor", CpuSet::Of(512), 256},
      {"the last", CpuSet::Of(2 * (n - 1)), n - 1},
      {"offline 1 and 3 before online 6",
       [] {
         CpuSet s = CpuSet::Of(1);
         s.Add(3);
         s.Add(6);
         return s;
       }(),
       3},
      {"offline alone: refused, the last one stays", CpuSet::Of(4097), 3},
      {"beyond every processor: refused", CpuSet::Of(100000), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    pin(c.set);
    EXPECT_EQ(cpus.CurrentProcessor(), c.index);
    EXPECT_EQ(cpus.Cpuid(0xB, 0).Edx, c.index);
  }
}

TEST(ManyProcessors, CaptureReadsEveryProcessor) {
  const std::vector<CpuidTable> machine = Tables(384);
  auto host = zelvo::Make<TSimulatedCpus, TSimulatedCpus>(machine);
  const std::vector<CpuidTable> tables = CaptureCpuidTables(*host);
  ASSERT_EQ(tables.size(), 384u);
  for (uint32_t p = 0; p < 384; ++p) EXPECT_EQ(tables[p].at({0xB, 0}).Edx, p) << p;
}

}  // namespace
