/*
 * Checks the six caches reported for simulated processors: descriptor bytes of leaf 2 on Intel,
 * leaves 0x80000005 and 0x80000006 for the other vendors, the associativity codes on their own,
 * and processors read from real dumps. Each case builds a MachineScope from CPUID tables, then
 * ExpectAll reads level 1 code, data and unified, level 2, level 3 and trace through the facade
 * and compares each with an Expected row. One test also counts CPUID executions, and the last pins
 * the number format, since the size text depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cpu/CpuCacheAssociativity.h"
#include "cpu/CpuCacheDescriptors.h"
#include "cpu/KelCpu40.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/CacheTables.h"
#include "platform/NumberFormat.h"
#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"
#include "support/RealProcessors.h"

using namespace kelcpu;
using zelvo::platform::INumberFormat;
using zelvo::platform::NumberSeparators;
using zelvo::platform::ParseCpuidDump;
using zelvo::platform::ScopedService;
using zelvo::platform::TFixedNumberFormat;
using zelvo::testing::CpuidRegisters;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::VendorLeaf;
using namespace zelvo::testing::real;

namespace {

// What one cache should answer; size 0 means absent.
struct Expected {
  // Size in bytes; ExpectCache derives the expected Present from it, so a row needs no presence
  // field.
  uint32_t size;
  uint32_t lineSize;
  const char* associativity;
};

// What every cache the processor does not report must answer: size and line size 0, associativity
// text None.
constexpr Expected kAbsent{0, 0, "None"};

void ExpectCache(const Ref<ICpuCacheSource>& cache, const Expected& e, const char* which) {
  SCOPED_TRACE(which);
  EXPECT_EQ(cache->Size()->Value(), e.size);
  EXPECT_EQ(cache->Present()->Value(), e.size > 0);
  EXPECT_EQ(cache->LineSize()->Value(), e.lineSize);
  EXPECT_EQ(cache->Associativity()->AsText(), e.associativity);
}

struct AllCaches {
  Expected code, data, unified, level2, level3, trace;
};

// The fields of AllCaches are checked in declaration order, so a case lists code, data, unified,
// level 2, level 3 and trace in that order.
void ExpectAll(ProcessorIndex processor, const AllCaches& e) {
  Ref<IProcessorCache> cache = KelCpuInstance().Processor(processor)->Cache();
  ExpectCache(cache->Level1()->Code(), e.code, "level 1 code");
  ExpectCache(cache->Level1()->Data(), e.data, "level 1 data");
  ExpectCache(cache->Level1()->Unified(), e.unified, "level 1 unified");
  ExpectCache(cache->Level2(), e.level2, "level 2");
  ExpectCache(cache->Level3(), e.level3, "level 3");
  ExpectCache(cache->Trace(), e.trace, "trace");
}

// Maximum standard leaf 2 puts leaf 2 in range, and the table has no extended leaves, so only the
// descriptors in leaf2 can supply caches.
CpuidTable IntelWithLeaf2(CpuidRegisters leaf2) {
  CpuidTable t;
  t[0] = VendorLeaf(2, "GenuineIntel");
  t[1] = {0x00000F29, 0, 0, 0};
  t[2] = leaf2;
  return t;
}

struct DescriptorCase {
  const char* label;
  CpuidRegisters leaf2;
  AllCaches expected;
};

TEST(CacheDescriptors, TheLastReportedRowOfAKindWins) {
  // In each leaf2 the low byte of EAX is the run count and every other byte a descriptor:
  // 0x7C2C3001 runs once and carries 0x30, 0x2C and 0x7C. Where two descriptors fill the same
  // cache, the expectation is the later one's, as with 0x43 after 0x40 in 0x00434001.
  const DescriptorCase cases[] = {
      {"0x30, 0x2C and 0x7C",
       {0x7C2C3001, 0, 0, 0},
       {{32768, 64, "8-Way"}, {32768, 64, "8-Way"}, kAbsent, {1048576, 64, "8-Way"}, kAbsent, kAbsent}},
      {"0x43 after 0x40: level 2 present, level 3 absent",
       {0x00434001, 0, 0, 0},
       {kAbsent, kAbsent, kAbsent, {524288, 32, "4-Way"}, kAbsent, kAbsent}},
      {"0x40 after 0x3C hides nothing",
       {0x00403C01, 0, 0, 0},
       {kAbsent, kAbsent, kAbsent, {262144, 64, "4-Way"}, kAbsent, kAbsent}},
      {"0x40 after 0x39 hides nothing (the Celeron 1.70 GHz)",
       {0x665B5001, 0, 0, 0x00397040},
       {kAbsent, {8192, 64, "4-Way"}, kAbsent, {131072, 64, "4-Way"}, kAbsent, {12288, 0, "8-Way"}}},
      {"0x40 alone: no level 2 or 3", {0x00004001, 0, 0, 0}, {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent}},
      {"descriptors past the old 36 rows (the Core Duo T2600)",
       {0x02B3B001, 0x000000F0, 0, 0x2C04307D},
       {{32768, 64, "8-Way"}, {32768, 64, "8-Way"}, kAbsent, {2097152, 64, "8-Way"}, kAbsent, kAbsent}},
      {"12- and 24-way rows",
       {0x004E4A01, 0, 0, 0},
       {kAbsent, kAbsent, kAbsent, {6291456, 64, "24-Way"}, {6291456, 64, "12-Way"}, kAbsent}},
      {"0x70: trace cache without a line size",
       {0x00007001, 0, 0, 0},
       {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, {12288, 0, "8-Way"}}},
      {"level 3 and the others",
       {0x0A082901, 0x00000072, 0, 0x00000086},
       {{16384, 32, "4-Way"},
        {8192, 32, "2-Way"},
        kAbsent,
        {524288, 64, "4-Way"},
        {4194304, 64, "8-Way"},
        {32768, 0, "8-Way"}}},
      {"descriptors in EDX; bytes no row carries are ignored",
       {0x00000001, 0x00000000, 0x00000000, 0x0C040842},
       {{16384, 32, "4-Way"}, {16384, 32, "4-Way"}, kAbsent, {262144, 32, "4-Way"}, kAbsent, kAbsent}},
      {"a register with bit 31 set names nothing",
       {0x00000001, 0x80004300, 0x80702C30, 0x00000000},
       {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent}},
      {"only the register with bit 31 set is skipped",
       {0x00000001, 0x80004400, 0x00000043, 0x00000000},
       {kAbsent, kAbsent, kAbsent, {524288, 32, "4-Way"}, kAbsent, kAbsent}},
      {"AL of 0 runs the leaf no more: nothing is reported",
       {0x00004300, 0, 0, 0},
       {kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent}},
  };
  for (const DescriptorCase& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine({IntelWithLeaf2(c.leaf2)});
    ExpectAll(0, c.expected);
  }
}

TEST(CacheDescriptors, LeafTwoRunsAsOftenAsItsFirstByteSays) {
  // AL is 3, so leaf 2 must run three times; the table gives the same registers on every run.
  MachineScope machine({IntelWithLeaf2({0x00434003, 0, 0, 0})});
  const TProcessorContext context = ProcessorContextOf(0);
  Ref<ICpuCacheDescriptors> d = Make<ICpuCacheDescriptors, TCpuCacheDescriptors>(context, Level2Cache);
  EXPECT_EQ(d->Descriptor(1), 0x03);  // AL lands in position 1 like any byte
  EXPECT_EQ(d->Descriptor(2), 0x40);
  EXPECT_EQ(d->Descriptor(3), 0x43);
  // Positions 1 to 16 cover the bytes of EAX through EDX; 16 is EDX's top byte, zero here, while 0
  // and 17 lie outside and read 0.
  EXPECT_EQ(d->Descriptor(16), 0);
  EXPECT_EQ(d->Descriptor(0), 0);
  EXPECT_EQ(d->Descriptor(17), 0);
  // Contains looks through the same recorded bytes, finding 0x43 in position 3 and no 0x42
  // anywhere.
  EXPECT_TRUE(d->Contains(0x43)->Value());
  EXPECT_FALSE(d->Contains(0x42)->Value());

  // One run for the count, then three; each run pins and asks for the maximum leaf as well. The
  // vendor comes with the context, read before.
  const uint32_t before = machine.Cpus().CpuidCalls();
  Make<ICpuCacheDescriptors, TCpuCacheDescriptors>(context, Level2Cache);
  // The count run is leaf 2 once plus the maximum-leaf query, the repeated run one maximum query
  // plus three leaf-2 runs: 6 executions in all.
  const uint32_t countRun = 2, repeatedRun = 1 + 3;
  EXPECT_EQ(machine.Cpus().CpuidCalls() - before, countRun + repeatedRun);
}

// Leaf 2 holds 0x43, which on Intel gives a 512 KB level 2 of 32-byte lines; the expected 128 KB
// level 2 shows the cache came from leaf 0x80000006 instead.
TEST(CacheDescriptors, OtherVendorsOfDescriptorStyleReadTheExtendedLeaves) {
  CpuidTable cyrix;
  cyrix[0] = VendorLeaf(2, "CyrixInstead");
  cyrix[2] = {0x00004301, 0, 0, 0};  // not read: only Intel lists descriptors in leaf 2
  cyrix[0x80000000u] = {0x80000006u, 0, 0, 0};
  cyrix[0x80000005u] = {0x00000030, 0, 0, 0};
  cyrix[0x80000006u] = {0x00000041, 0, 0, 0};
  MachineScope machine({cyrix});
  ExpectAll(0, {{32768, 64, "8-Way"}, kAbsent, kAbsent, {131072, 32, "4-Way"}, kAbsent, kAbsent});
}

struct ExtendedCase {
  const char* label;
  std::string_view vendor;
  uint32_t signature;
  uint32_t maxExtended;
  uint32_t level2Ecx;  // leaf 0x80000006
  Expected level2;
};

// Maximum standard leaf 1 leaves leaf 2 out of range as well; it still holds 0x43, so a stray read
// would show as a level 2 the absent cases do not expect.
CpuidTable ExtendedProcessor(std::string_view vendor, uint32_t signature, uint32_t maxExtended, uint32_t l1Ecx,
                             uint32_t l1Edx, uint32_t l2Ecx) {
  CpuidTable t;
  t[0] = VendorLeaf(1, vendor);
  t[1] = {signature, 0, 0, 0};
  t[2] = {0x00434001, 0, 0, 0};  // descriptors that must not be read
  t[0x80000000u] = {maxExtended, 0, 0, 0};
  t[0x80000005u] = {0, 0, l1Ecx, l1Edx};
  t[0x80000006u] = {0, 0, l2Ecx, 0};
  return t;
}

TEST(CacheExtendedLeaves, LevelTwoFieldsByVendorAndFamily) {
  // Each level2Ecx carries the size in KB in bits 31-16, the code in 15-12 and the line size in
  // 7-0: 0x02004140 is 0x200 = 512 KB, code 4 and 0x40 = 64-byte lines, giving 524288, 64, 4-Way.
  // Some vendors and families read the fields differently, which the labelled cases pin down.
  const ExtendedCase cases[] = {
      {"transmeta: code 8 in bits 15-12", "GenuineTMx86", 0x00000543, 0x80000006u, 0x01008140, {262144, 64, "16-Way"}},
      {"transmeta of family 6 keeps its code",
       "GenuineTMx86",
       0x00000600,
       0x80000006u,
       0x01004140,
       {262144, 64, "4-Way"}},
      {"amd family 15", "AuthenticAMD", 0x00000F48, 0x80000008u, 0x02004140, {524288, 64, "4-Way"}},
      {"amd family 6 is always 16-way", "AuthenticAMD", 0x00000680, 0x80000008u, 0x01004140, {262144, 64, "16-Way"}},
      {"amd family 6 without a level 2", "AuthenticAMD", 0x00000680, 0x80000008u, 0x00004140, kAbsent},
      {"centaur ezra lays level 2 out like level 1",
       "CentaurHauls",
       0x00000688,
       0x80000006u,
       0x40100120,
       {65536, 32, "None"}},
      {"centaur samuel 2 with a known code", "CentaurHauls", 0x00000678, 0x80000006u, 0x40040120, {65536, 32, "4-Way"}},
      {"centaur nehemiah uses AMD's layout",
       "CentaurHauls",
       0x00000698,
       0x80000006u,
       0x00408120,
       {65536, 32, "16-Way"}},
      {"code 3 is 3-way", "AuthenticAMD", 0x00000F48, 0x80000008u, 0x02003140, {524288, 64, "3-Way"}},
      {"code 0xE is 128-way", "AuthenticAMD", 0x00000F48, 0x80000008u, 0x0200E140, {524288, 64, "128-Way"}},
      {"code 9 without leaf 0x8000001D reads as none",
       "AuthenticAMD",
       0x00000F48,
       0x80000008u,
       0x02009140,
       {524288, 64, "None"}},
      {"full", "AuthenticAMD", 0x00000F48, 0x80000008u, 0x0200F140, {524288, 64, "Full"}},
      {"leaf 0x80000006 beyond the maximum", "AuthenticAMD", 0x00000F48, 0x80000005u, 0x02004140, kAbsent},
  };
  for (const ExtendedCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Level 1 leaves are zero here, so only level 2 varies from case to case.
    MachineScope machine({ExtendedProcessor(c.vendor, c.signature, c.maxExtended, 0, 0, c.level2Ecx)});
    ExpectAll(0, {kAbsent, kAbsent, kAbsent, c.level2, kAbsent, kAbsent});
  }
}

TEST(CacheExtendedLeaves, LevelOneFromTheBytesOfLeaf0x80000005) {
  // An Athlon XP: 64 KB, 2-way, 64-byte lines for code (EDX) and data (ECX).
  MachineScope machine({ExtendedProcessor("AuthenticAMD", 0x00000680, 0x80000008u, 0x40020140, 0x20040120, 0)});
  // Level 1 takes one byte per field from the top: ECX 0x40020140 is 64 KB, 2-way, 64-byte lines
  // and becomes the data cache, while EDX 0x20040120 is 32 KB, 4-way, 32-byte lines and becomes
  // the code cache.
  ExpectAll(0, {{32768, 32, "4-Way"}, {65536, 64, "2-Way"}, kAbsent, kAbsent, kAbsent, kAbsent});
}

// index is the position handed to TCpuCacheAssociativity and code the Encoding it must report;
// index 16 reads as None, like index 0.
TEST(CacheAssociativity, CodesAndNames) {
  const struct {
    uint8_t index;
    uint32_t code;
    const char* name;
  } cases[] = {{0, 0, "None"},
               {1, 1, "Direct"},
               {2, 2, "2-Way"},
               {3, 4, "4-Way"},
               {4, 6, "8-Way"},
               {5, 8, "16-Way"},
               {6, 15, "Full"},
               {7, 3, "3-Way"},
               {8, 5, "6-Way"},
               {13, 14, "128-Way"},
               {14, 255, "12-Way"},
               {16, 0, "None"},
               {kelcpu::AssocOtherWays, 255, "0-Way"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Ref<ICpuCacheAssociativity> a = Make<ICpuCacheAssociativity, TCpuCacheAssociativity>(c.index);
    EXPECT_EQ(a->Encoding()->Value(), c.code);
    EXPECT_EQ(a->AsText(), c.name);
  }
}

struct RealCase {
  const char* label;
  std::string_view dump;
  const char* level2Text;
  Expected level1Code, level1Data, level2;
};

TEST(CacheRealProcessors, LevelTwoOfKnownProcessors) {
  // Fixes the separators while english lives, so size text such as 256.0 Kb is formatted with them
  // whatever the host's settings.
  ScopedService<INumberFormat> english(Make<INumberFormat, TFixedNumberFormat>(NumberSeparators{".", ","}));
  const Expected l1Intel{16384, 32, "4-Way"};
  const RealCase cases[] = {
      {"pentium ii dixon", kPentiumIIDixon, "256.0 Kb", l1Intel, l1Intel, {262144, 32, "4-Way"}},
      {"celeron coppermine", kCeleronCoppermine, "128.0 Kb", l1Intel, l1Intel, {131072, 32, "4-Way"}},
      {"pentium iii katmai", kPentiumIIIKatmaiDual, "512.0 Kb", l1Intel, l1Intel, {524288, 32, "4-Way"}},
      {"athlon xp", kAthlonXP, "256.0 Kb", {65536, 64, "2-Way"}, {65536, 64, "2-Way"}, {262144, 64, "16-Way"}},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.label);
    // One table per processor in the dump; the dual dump yields two, and each is checked.
    const std::vector<CpuidTable> cpus = ParseCpuidDump(c.dump, c.label);
    MachineScope machine(cpus);
    for (size_t i = 0; i < cpus.size(); ++i) {
      SCOPED_TRACE(i);
      const auto p = static_cast<ProcessorIndex>(i);
      ExpectAll(p, {c.level1Code, c.level1Data, kAbsent, c.level2, kAbsent, kAbsent});
      // AsSize turns the byte count into text: 262144 bytes read 256.0 Kb.
      EXPECT_EQ(KelCpuInstance().Processor(p)->Cache()->Level2()->Size()->AsSize(), c.level2Text);
    }
  }
}

}  // namespace
