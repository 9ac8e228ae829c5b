// Topology and cache sharing of whole machines, checked against what the Linux kernel reports for
// them. The expected values are worked out from the dumps' APIC ids as the kernel does: a package
// is the processors whose ids agree above the package shift (leaf 0x1F/0xB's last level, or
// 0x80000008 ECX[15:12]), a core those that agree above the SMT shift, and a cache's
// shared_cpu_list the processors whose ids agree above get_count_order(leaf 4 or 0x8000001D
// EAX[25:14] + 1) bits. E.g. the 13900K's E cores have ids 32, 34, ... 62: leaf 4 gives their
// level 2 eight ids (3 bits), so ids 32-39 share one, four E cores.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cpu/KelCpu40.h"
#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"
#include "support/ReferenceDumps.h"

using namespace kelcpu;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::ReferenceDump;

namespace {

struct CacheCase {
  uint32_t size = 0;  // 0: absent
  const char* ways = "None";
  uint32_t line = 0, sharedBy = 0;
};

// One processor standing for its kind of core.
struct ProcessorCase {
  ProcessorIndex index;
  uint32_t package, coresPerPackage, threadsPerCore;
  const char* coreType;
  CacheCase l1d, l1i, l2, l3, l4;
};

struct MachineCase {
  const char* label;
  std::vector<CpuidTable> (*tables)();
  uint32_t logical, packages;
  std::vector<ProcessorCase> processors;
};

void ExpectCache(const char* which, const Ref<ICpuCacheSource>& c, const CacheCase& e) {
  SCOPED_TRACE(which);
  EXPECT_EQ(c->Size()->Value(), e.size);
  EXPECT_EQ(c->Associativity()->AsText(), e.ways);
  EXPECT_EQ(c->LineSize()->Value(), e.line);
  EXPECT_EQ(c->SharedBy()->Value(), e.sharedBy);
}

constexpr uint32_t KB = 1024, MB = 1024 * 1024;

// A machine of `packages` Intel packages of 128 cores of 2 threads, APIC id = package << 8 | core
// << 1 | thread: level 1 and 2 per core, level 3 per package.
std::vector<CpuidTable> IntelServer(uint32_t packages) {
  std::vector<CpuidTable> tables;
  for (uint32_t id = 0; id < packages * 256; ++id) {
    CpuidTable t;
    t[0] = zelvo::testing::VendorLeaf(0xB, "GenuineIntel");
    t[1] = {0x000806F8, (id & 0xFF) << 24 | 255u << 16 | 0x0800, 0, 1u << 28 | 1u << 9};
    t[{4, 0}] = {0x00004121, 0x02C0003F, 0x3F, 0};     // 48 KB, 12-way, 2 ids
    t[{4, 1}] = {0x00004122, 0x01C0003F, 0x3F, 0};     // 32 KB, 8-way, 2 ids
    t[{4, 2}] = {0x00004143, 0x03C0003F, 0x7FF, 0};    // 2 MB, 16-way, 2 ids
    t[{4, 3}] = {0xFC3FC163, 0x0380003F, 0x1FFFF, 4};  // 120 MB, 15-way, 256 ids
    t[{0xB, 0}] = {1, 2, 0x100, id};
    t[{0xB, 1}] = {8, 256, 0x201, id};
    tables.push_back(std::move(t));
  }
  return tables;
}

// The first 256 processors of the two-socket EPYC: all of socket 0 and a third of socket 1.
std::vector<CpuidTable> EpycFirst256() {
  std::vector<CpuidTable> t = ReferenceDump("amd-epyc-9654-96-core-processor-dual.txt");
  t.resize(256);
  return t;
}

// 4,096 processors, through the dump text and back, as zelvo-cpuinfo --dump reads them.
std::vector<CpuidTable> IntelServer4096() {
  std::ostringstream text;
  zelvo::platform::WriteCpuidDump(text, IntelServer(16));
  return zelvo::platform::ParseCpuidDump(text.str(), "generated-4096.txt");
}

const CacheCase kNone{};

TEST(TopologyFromApicIds, WholeMachinesAsTheKernelReportsThem) {
  const CacheCase epycL1{32 * KB, "8-Way", 64, 2}, epycL2{1 * MB, "8-Way", 64, 2}, epycL3{32 * MB, "16-Way", 64, 16};
  const CacheCase genL1d{48 * KB, "12-Way", 64, 2}, genL1i{32 * KB, "8-Way", 64, 2}, genL2{2 * MB, "16-Way", 64, 2},
      genL3{120 * MB, "15-Way", 64, 256};
  const MachineCase cases[] = {
      {"i9-13900K: P cores of 2 threads (ids 0-15), E cores of 1 (ids 32-62 even)",
       [] { return ReferenceDump("13th-gen-intel-core-i9-13900k.txt"); },
       32,
       1,
       {{0,
         0,
         24,
         2,
         "Performance",
         {48 * KB, "12-Way", 64, 2},
         {32 * KB, "8-Way", 64, 2},
         {2 * MB, "16-Way", 64, 2},
         {36 * MB, "12-Way", 64, 32},
         kNone},
        {16,
         0,
         24,
         1,
         "Efficient",
         {32 * KB, "8-Way", 64, 1},
         {64 * KB, "8-Way", 64, 1},
         {4 * MB, "16-Way", 64, 4},
         {36 * MB, "12-Way", 64, 32},
         kNone}}},
      {"Core Ultra 5 125H: P, E and the low-power E cores outside the level 3",
       [] { return ReferenceDump("intel-core-ultra-5-125h.txt"); },
       18,
       1,
       {{0,
         0,
         14,
         2,
         "Performance",
         {48 * KB, "12-Way", 64, 2},
         {64 * KB, "16-Way", 64, 2},
         {2 * MB, "16-Way", 64, 2},
         {18 * MB, "12-Way", 64, 16},
         kNone},
        {2,
         0,
         14,
         1,
         "Efficient",
         {32 * KB, "8-Way", 64, 1},
         {64 * KB, "8-Way", 64, 1},
         {2 * MB, "16-Way", 64, 4},
         {18 * MB, "12-Way", 64, 16},
         kNone},
        {16,
         0,
         14,
         1,
         "Efficient",
         {32 * KB, "8-Way", 64, 1},
         {64 * KB, "8-Way", 64, 1},
         {2 * MB, "16-Way", 64, 2},
         kNone,
         kNone}}},
      {"two EPYC 9654: 384 processors, processor 383 in package 1",
       [] { return ReferenceDump("amd-epyc-9654-96-core-processor-dual.txt"); },
       384,
       2,
       {{0, 0, 96, 2, "", epycL1, epycL1, epycL2, epycL3, kNone},
        {255, 1, 96, 2, "", epycL1, epycL1, epycL2, epycL3, kNone},
        {383, 1, 96, 2, "", epycL1, epycL1, epycL2, epycL3, kNone}}},
      {"the EPYC's first 256 processors: socket 1 shows 32 of its cores",
       EpycFirst256,
       256,
       2,
       {{0, 0, 96, 2, "", epycL1, epycL1, epycL2, epycL3, kNone},
        {255, 1, 32, 2, "", epycL1, epycL1, epycL2, epycL3, kNone}}},
      {"Ryzen 9 7950X: two level-3 caches of 16 processors each",
       [] { return ReferenceDump("amd-ryzen-9-7950x-16-core-processor.txt"); },
       32,
       1,
       {{0,
         0,
         16,
         2,
         "",
         {32 * KB, "8-Way", 64, 2},
         {32 * KB, "8-Way", 64, 2},
         {1 * MB, "8-Way", 64, 2},
         {32 * MB, "16-Way", 64, 16},
         kNone},
        {31,
         0,
         16,
         2,
         "",
         {32 * KB, "8-Way", 64, 2},
         {32 * KB, "8-Way", 64, 2},
         {1 * MB, "8-Way", 64, 2},
         {32 * MB, "16-Way", 64, 16},
         kNone}}},
      {"Zhaoxin KX-7000 under CentaurHauls",
       [] { return ReferenceDump("zhaoxin-kaixian-kx-7000.txt"); },
       8,
       1,
       {{7,
         0,
         8,
         1,
         "",
         {32 * KB, "8-Way", 64, 1},
         {64 * KB, "16-Way", 64, 1},
         {512 * KB, "8-Way", 64, 1},
         {32 * MB, "16-Way", 64, 8},
         kNone}}},
      {"Zhaoxin KH-40000 under CentaurHauls: a level 3 for 4 cores",
       [] { return ReferenceDump("zhaoxin-kaisheng-kh-40000-16.txt"); },
       16,
       1,
       {{0,
         0,
         16,
         1,
         "",
         {32 * KB, "8-Way", 64, 1},
         {64 * KB, "16-Way", 64, 1},
         {256 * KB, "8-Way", 64, 1},
         {8 * MB, "16-Way", 64, 4},
         kNone}}},
      {"i7-5775C: a 128 MB level 4 in leaf 4",
       [] { return ReferenceDump("intel-core-i7-5775c-cpu.txt"); },
       8,
       1,
       {{0,
         0,
         4,
         2,
         "",
         {32 * KB, "8-Way", 64, 2},
         {32 * KB, "8-Way", 64, 2},
         {256 * KB, "8-Way", 64, 2},
         {6 * MB, "12-Way", 64, 8},
         {128 * MB, "16-Way", 64, 8}}}},
      {"4,096 generated processors in 16 packages",
       IntelServer4096,
       4096,
       16,
       {{0, 0, 128, 2, "", genL1d, genL1i, genL2, genL3, kNone},
        {4095, 15, 128, 2, "", genL1d, genL1i, genL2, genL3, kNone}}},
  };
  for (const MachineCase& m : cases) {
    SCOPED_TRACE(m.label);
    MachineScope machine(m.tables());
    Ref<IProcessorCount> count = KelCpuInstance().ProcessorCount();
    EXPECT_EQ(count->Logical()->Value(), m.logical);
    EXPECT_EQ(count->Packages()->Value(), m.packages);
    for (const ProcessorCase& p : m.processors) {
      SCOPED_TRACE("processor " + std::to_string(p.index));
      Ref<IProcessorInformation> info = KelCpuInstance().Processor(p.index);
      Ref<IProcessorTopology> t = info->Topology();
      EXPECT_EQ(t->Package()->Value(), p.package);
      EXPECT_EQ(t->CoresPerPackage()->Value(), p.coresPerPackage);
      EXPECT_EQ(t->ThreadsPerCore()->Value(), p.threadsPerCore);
      EXPECT_EQ(t->CoreType(), p.coreType);
      Ref<IProcessorCache> c = info->Cache();
      ExpectCache("L1d", c->Level1()->Data(), p.l1d);
      ExpectCache("L1i", c->Level1()->Code(), p.l1i);
      ExpectCache("L2", c->Level2(), p.l2);
      ExpectCache("L3", c->Level3(), p.l3);
      ExpectCache("L4", c->Level4(), p.l4);
    }
  }
}

// Where a dump lists one processor of a larger package the leaves' figures are all there is: the
// sharing field capped at the package's logical processors, which the raw field keeps beside it.
TEST(TopologyFromApicIds, OneListedProcessorTakesTheLeavesFigures) {
  std::vector<CpuidTable> one = ReferenceDump("intel-core-i7-5775c-cpu.txt");
  one.resize(1);
  MachineScope machine(one);
  Ref<IProcessorTopology> t = KelCpuInstance().Processor(0)->Topology();
  EXPECT_EQ(t->LogicalPerPackage()->Value(), 8u);
  EXPECT_EQ(t->CoresPerPackage()->Value(), 4u);
  EXPECT_EQ(t->ThreadsPerCore()->Value(), 2u);
  Ref<ICpuCacheSource> l3 = KelCpuInstance().Processor(0)->Cache()->Level3();
  EXPECT_EQ(l3->MaxSharingIds()->Value(), 16u);
  EXPECT_EQ(l3->SharedBy()->Value(), 8u);
}

}  // namespace
