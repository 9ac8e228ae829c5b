// Today's processors from their reference dumps: caches of leaf 0x8000001D with the legacy
// leaves filling in, topology, and the feature sets after the first four.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cpu/KelCpu40.h"
#include "cpu/tables/VendorTable.h"
#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"
#include "support/ReferenceDumps.h"

using namespace kelcpu;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::ReferenceDump;

namespace {

// One expected cache level: `get` picks which level of the cache object to read, so a single table
// can drive the checks of level 1 code, level 1 data, level 2 and level 3 alike.
struct LevelCase {
  const char* which;
  Ref<ICpuCacheSource> (*get)(const IProcessorCache&);
  uint32_t size, lineSize;
  const char* associativity;
  // The cases expect 0 wherever a level comes from leaves 0x80000005/0x80000006, which carry no
  // count of sharing processors, and at least 1 where leaf 4 or 0x8000001D supplies it.
  uint32_t sharedBy;
};

// Only processor 0's cache is read. Each row runs under its own trace label so a failure names the
// level, and because the checks are EXPECT rather than ASSERT, a failing row does not stop the
// rows after it.
void ExpectLevels(const std::vector<LevelCase>& cases) {
  Ref<IProcessorCache> cache = KelCpuInstance().Processor(0)->Cache();
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.which);
    Ref<ICpuCacheSource> s = c.get(*cache);
    EXPECT_EQ(s->Size()->Value(), c.size);
    EXPECT_EQ(s->LineSize()->Value(), c.lineSize);
    EXPECT_EQ(s->Associativity()->AsText(), c.associativity);
    EXPECT_EQ(s->SharedBy()->Value(), c.sharedBy);
  }
}

// Adapters matching `LevelCase::get`, each returning one level of the processor cache.
Ref<ICpuCacheSource> Code(const IProcessorCache& c) { return c.Level1()->Code(); }
Ref<ICpuCacheSource> Data(const IProcessorCache& c) { return c.Level1()->Data(); }
Ref<ICpuCacheSource> Level2(const IProcessorCache& c) { return c.Level2(); }
Ref<ICpuCacheSource> Level3(const IProcessorCache& c) { return c.Level3(); }

TEST(ModernProcessors, RyzenCachesTopologyAndFeatures) {
  MachineScope machine(ReferenceDump("amd-ryzen-5-3600-6-core-processor.txt"));
  ExpectLevels({{"level 1 code", Code, 32768, 64, "8-Way", 2},
                {"level 1 data", Data, 32768, 64, "8-Way", 2},
                {"level 2", Level2, 524288, 64, "8-Way", 2},
                {"level 3 from leaf 0x8000001D", Level3, 16777216, 64, "16-Way", 6}});
  // Twelve logical processors in one package match the six cores with two threads each that the
  // topology of processor 5 reports below.
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Logical()->Value(), 12u);
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Packages()->Value(), 1u);
  // Processor 5 rather than 0 shows that a later processor of the dump gets the same topology as
  // the first.
  Ref<IProcessorTopology> t = KelCpuInstance().Processor(5)->Topology();
  EXPECT_EQ(t->CoresPerPackage()->Value(), 6u);
  EXPECT_EQ(t->ThreadsPerCore()->Value(), 2u);
  EXPECT_EQ(t->Source(), "leaves 0x80000008/0x8000001E");
  Ref<IProcessorFeatures> f = KelCpuInstance().Processor(0)->Features();
  // The list mixes names from the first four sets with names from the structured set (AVX2, SHA)
  // and the AMD extended set (SSE4A, TOPOEXT).
  for (const char* name : {"sse3", "SSSE3", "AVX2", "SHA", "SSE4A", "TOPOEXT"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(f->ByName(name)->Present()->Value());
  }
  EXPECT_FALSE(f->ByName("AVX512F")->Present()->Value());
  // AVX2 is bit 5 of the structured set's EBX register, the set counted on the next line.
  EXPECT_EQ(f->ByName("AVX2")->BitIndex(), 5u);
  EXPECT_EQ(f->StructuredEbx()->Count()->Value(), 31u);
  // The four old sets keep their counts and names.
  EXPECT_EQ(f->StandardExtended()->Count()->Value(), 3u);
  EXPECT_EQ(f->ByName("EST")->ShortName(), "EST");
  EXPECT_EQ(f->ByName("TM")->BitIndex(), 4u);  // still the power-management TM
}

TEST(ModernProcessors, HygonIsKnownAndItsMissingSubleafsFallBackToTheLegacyLeaves) {
  MachineScope machine(ReferenceDump("hygon-c86-7185-32-core-processor.txt"));
  // Recognising Hygon matters, because the unknown-vendor test below feeds in the same dump under
  // another vendor ID and gets no caches at all.
  EXPECT_EQ(KelCpuInstance().Processor(0)->Vendor()->Index(), VendorHygon);
  // Only subleaf 0 of leaf 0x8000001D is in the dump: level 1 data comes from it, the rest from
  // leaves 0x80000005 and 0x80000006.
  ExpectLevels({{"level 1 code", Code, 65536, 64, "4-Way", 0},
                {"level 1 data", Data, 32768, 64, "8-Way", 2},
                {"level 2", Level2, 524288, 64, "8-Way", 0},
                {"level 3 from leaf 0x80000006 EDX", Level3, 67108864, 64, "64-Way", 0}});
  // The one listed processor belongs to a package of 64 logical processors.
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Logical()->Value(), 64u);
}

TEST(ModernProcessors, IntelLeafFourWhereTheDescriptorsSayUseLeafFour) {
  // Leaf 4 sizes follow ways x partitions x line size x sets, each field stored minus one. For
  // level 3, EBX 0x0280003F gives 11 ways, 1 partition and 64-byte lines, and ECX 0xCFFF gives
  // 53248 sets: 11 x 64 x 53248 = 37486592.
  CpuidTable t;
  t[0] = zelvo::testing::VendorLeaf(4, "GenuineIntel");
  t[1] = {0x00050654, 0x00020800, 0, 1u << 28};
  t[2] = {0x76036301, 0x00F0B5FF, 0, 0x00C30000};  // 0xFF: "use leaf 4"
  // Level 1 trace: EBX 0x01C0003F gives 8 ways and 64-byte lines, and ECX 0x3F gives 64 sets, so 8
  // x 64 x 64 = 32768. EAX bits 14-25 hold sharers minus one, which is 0 here, so sharedBy is 1.
  t[{4, 0}] = {0x04000121, 0x01C0003F, 0x3F, 0};
  t[{4, 1}] = {0x04000122, 0x01C0003F, 0x3F, 0};
  t[{4, 2}] = {0x04000143, 0x03C0003F, 0x3FF, 0};
  // EAX 0x04004163 has 1 in bits 14-25, so two processors share this level. That is the only row
  // with sharedBy 2.
  t[{4, 3}] = {0x04004163, 0x0280003F, 0xCFFF, 4};
  MachineScope machine({t});
  ExpectLevels({{"level 1 code", Code, 32768, 64, "8-Way", 1},
                {"level 1 data", Data, 32768, 64, "8-Way", 1},
                {"level 2", Level2, 1048576, 64, "16-Way", 1},
                {"level 3: eleven ways", Level3, 37486592, 64, "11-Way", 2}});
}

TEST(ModernProcessors, AnUnknownVendorGetsNoInventedCaches) {
  std::vector<CpuidTable> cpus = ReferenceDump("hygon-c86-7185-32-core-processor.txt");
  // Only processor 0's leaf 0 changes, to maximum 0xD and an unrecognised ID, while every other
  // leaf of the Hygon dump stays. The zeros therefore show that decoding caches hinges on a known
  // vendor, not on which leaves are present.
  cpus[0][0] = zelvo::testing::VendorLeaf(0xD, "AnUnknownCpu");
  MachineScope machine(cpus);
  ExpectLevels({{"level 1 code", Code, 0, 0, "None", 0},
                {"level 1 data", Data, 0, 0, "None", 0},
                {"level 2", Level2, 0, 0, "None", 0},
                {"level 3", Level3, 0, 0, "None", 0}});
}

// An Intel hybrid processor: leaf 0x1F with a module level the old leaf 0xB does not show, and
// leaf 0x1A naming the core type.
CpuidTable Hybrid(uint32_t coreTypeEax, bool hybridBit) {
  // In leaves 0xB and 0x1F, EAX holds the ID shift, EBX the count of logical processors up to that
  // level, and ECX the level number in its low byte with the level type in bits 8-15.
  CpuidTable t;
  t[0] = zelvo::testing::VendorLeaf(0x1F, "GenuineIntel");
  t[1] = {0x000906A3, 0x10800, 0, 1u << 28};
  // Bit 15 of leaf 7 EDX is the hybrid flag. With it clear, leaf 0x1A is ignored, as the third
  // case expects.
  t[{7, 0}] = {0, 0, 0, hybridBit ? 1u << 15 : 0u};
  t[{0xB, 0}] = {1, 2, 0x100, 0};
  // Leaf 0xB stops at 20 logical processors, so the expected 16 per package can only come from
  // leaf 0x1F.
  t[{0xB, 1}] = {6, 20, 0x201, 0};
  // The top byte of EAX picks the core type: the cases expect 0x40 to read "Performance" and 0x20
  // to read "Efficient".
  t[{0x1A, 0}] = {coreTypeEax, 0, 0, 0};
  t[{0x1F, 0}] = {1, 2, 0x100, 0};
  t[{0x1F, 1}] = {4, 8, 0x201, 0};
  t[{0x1F, 2}] = {7, 16, 0x302, 0};  // a module level: 16 logical processors in the package
  return t;
}

TEST(ModernProcessors, LeafOneFTopologyAndTheCoreTypeOfAHybrid) {
  const struct {
    const char* label;
    CpuidTable cpu;
    const char* coreType;
  } cases[] = {
      {"performance core", Hybrid(0x40000001, true), "Performance"},
      {"efficient core", Hybrid(0x20000001, true), "Efficient"},
      {"leaf 0x1A without the hybrid bit names nothing", Hybrid(0x40000001, false), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine({c.cpu});
    Ref<IProcessorTopology> t = KelCpuInstance().Processor(0)->Topology();
    EXPECT_EQ(t->Source(), "leaf 0x1F");
    EXPECT_EQ(t->LogicalPerPackage()->Value(), 16u);
    EXPECT_EQ(t->ThreadsPerCore()->Value(), 2u);
    // The 16 logical processors per package divided by 2 threads per core give 8 cores.
    EXPECT_EQ(t->CoresPerPackage()->Value(), 8u);
    EXPECT_EQ(t->CoreType(), c.coreType);
  }
}

TEST(ModernProcessors, ZhaoxinCachesFromLeafFourBesideTheExtendedLeaves) {
  CpuidTable t;
  // The twelve-character ID with its blanks is Zhaoxin's own vendor ID.
  t[0] = zelvo::testing::VendorLeaf(4, "  Shanghai  ");
  t[1] = {0x000107B5, 0, 0, 0};
  t[0x80000000u] = {0x80000006u, 0, 0, 0};
  // Read in the AMD layout, 0x20080140 is 32 KB, 8-way, with 64-byte lines. The code level comes
  // from EDX here, while the data level is expected from leaf 4 subleaf 0 even though ECX holds
  // the same value.
  t[0x80000005u] = {0, 0, 0x20080140, 0x20080140};
  t[{4, 0}] = {0x00000121, 0x01C0003F, 0x3F, 0};
  // ECX 0xFFF gives 4096 sets: 16 ways x 64 bytes x 4096 = 4194304.
  t[{4, 1}] = {0x00000143, 0x03C0003F, 0xFFF, 0};  // level 2 only here: 4 MB, 16-way
  MachineScope machine({t});
  ExpectLevels({{"level 1 code from 0x80000005", Code, 32768, 64, "8-Way", 0},
                {"level 1 data from leaf 4", Data, 32768, 64, "8-Way", 1},
                {"level 2 from leaf 4", Level2, 4194304, 64, "16-Way", 1}});
}

}  // namespace

namespace {

// "CentaurHauls" names VIA's designs and Zhaoxin's alike: the signature tells them apart.
TEST(ModernProcessors, ZhaoxinDesignsUnderCentaurHaulsTakeTheZhaoxinRow) {
  const struct {
    const char* dump;
    uint8_t vendor;
    const char* company;
  } cases[] = {
      {"zhaoxin-kaixian-kx-7000.txt", VendorZhaoxin, "Shanghai Zhaoxin Semiconductor"},
      {"zhaoxin-kaisheng-kh-40000-16.txt", VendorZhaoxin, "Shanghai Zhaoxin Semiconductor"},
      {"via-quadcore-l4700.txt", VendorCentaur, "Via Technologies Inc"},
      {"via-nehemiah.txt", VendorCentaur, "Via Technologies Inc"},
  };
  // Every dump keeps the raw ID "CentaurHauls", yet the vendor index and company name must follow
  // the processor's signature.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dump);
    MachineScope machine(ReferenceDump(c.dump));
    Ref<IProcessorVendor> v = KelCpuInstance().Processor(0)->Vendor();
    EXPECT_EQ(v->Index(), c.vendor);
    EXPECT_EQ(v->CompanyName(), c.company);
    EXPECT_EQ(v->VendorId(), "CentaurHauls");
  }
}

}  // namespace
