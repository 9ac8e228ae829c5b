/*
 * Runs every public query against simulated machines of up to 300 processors and checks that each
 * one leaves the thread's affinity set exactly as it was, whatever set the program started with.
 * Numbered puts a processor's own index into leaf 1 EBX, so reading that register shows which
 * simulated processor actually answered a pinned query. The second test takes processor 1 offline
 * and uses the recorded affinity history to show that indexes count online processors only and
 * that the online set comes back afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cpu/Cpuid.h"
#include "cpu/KelCpu40.h"
#include "support/Machines.h"

using namespace kelcpu;
using zelvo::platform::CpuLayout;
using zelvo::platform::CpuSet;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::VendorLeaf;

namespace {

// A processor that tells which one it is through leaf 1's EBX.
CpuidTable Numbered(uint32_t number) {
  // Every table is the same except leaf 1 EBX, so that register alone tells the processors apart.
  CpuidTable t;
  t[0] = VendorLeaf(2, "GenuineIntel");
  t[1] = {0x681, number, 0, 0x0383FBFF};
  t[2] = {0x03020101u, 0, 0, 0x0C040843u};
  t[0x80000000u] = {0x80000004u, 0, 0, 0};
  return t;
}

// Table i carries number i, so Machine(3) answers leaf 1 EBX with 0, 1 and 2 on processors 0, 1
// and 2.
std::vector<CpuidTable> Machine(uint32_t processors) {
  std::vector<CpuidTable> tables;
  for (uint32_t i = 0; i < processors; ++i) tables.push_back(Numbered(i));
  return tables;
}

struct Query {
  const char* what;
  std::function<void(ProcessorIndex)> run;
};

// Each entry reaches CPUID through a different path of the facade, so a path that pins without
// restoring fails under its own label.
const Query kQueries[] = {
    {"CPUID", [](ProcessorIndex p) { Cpuid(p, 1); }},
    {"CPUID leaf availability", [](ProcessorIndex p) { Cpuid(p, 0x80000001u)->Available(); }},
    {"CPUID ranges",
     [](ProcessorIndex p) {
       Ref<IProcessorCpuid> c = KelCpuInstance().Processor(p)->Cpuid();
       c->Standard()->MaximumLeaf();
       c->Extended()->Available();
       c->Transmeta()->MaximumLeaf();
     }},
    {"name", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Name()->AsText(); }},
    {"signature", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Signature()->AsText(); }},
    {"vendor", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Vendor()->CompanyName(); }},
    {"features", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Features()->ByName("SSE"); }},
    {"caches", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Cache()->Level2()->Size(); }},
    {"serial", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Serial()->AsText(); }},
    {"errata", [](ProcessorIndex p) { KelCpuInstance().Processor(p)->Errata()->FdivBug(); }},
};

// An empty start is handed to CpuLayout as it is and must read back as every processor, 0 to
// processors - 1.
struct AffinityCase {
  const char* what;
  uint32_t processors;
  CpuSet start;  // empty: every processor
};

// Whatever the number of processors and wherever the program was started, every query puts the
// thread's set back exactly as it found it.
TEST(Affinity, EveryQueryRestoresTheWholeSet) {
  const AffinityCase cases[] = {
      {"2 processors, started on all", 2, {}},
      {"40 processors, started on all", 40, {}},
      {"40 processors, started on 35", 40, CpuSet::Of(35)},
      {"40 processors, started on 30-39", 40, CpuSet::Range(30, 39)},
      {"64 processors, started on all", 64, {}},
      {"64 processors, started on 35", 64, CpuSet::Of(35)},
      {"64 processors, started on 30-39", 64, CpuSet::Range(30, 39)},
      {"300 processors, started on all", 300, {}},
      {"300 processors, started on 35", 300, CpuSet::Of(35)},
      {"300 processors, started on 30-39", 300, CpuSet::Range(30, 39)},
  };
  for (const AffinityCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The true argument gives the machine an affinity setter; CpuLayout's first set is the online
    // list, left empty here, and its second the starting affinity.
    MachineScope machine(Machine(c.processors), true, CpuLayout{{}, c.start});
    const CpuSet start = machine.Cpus().Affinity();
    ASSERT_EQ(start, c.start.Empty() ? CpuSet::Range(0, c.processors - 1) : c.start);
    // last is the highest index to probe: 2 processors give 1, 40 give 39, and 300 are capped at
    // 255. On the smaller machines 255, and on 2 processors also 35, lie past the end and take the
    // out-of-range path.
    const uint32_t last = std::min<uint32_t>(c.processors, 256) - 1;
    for (const Query& q : kQueries)
      for (uint32_t p : {0u, 1u, 35u, last, 255u}) {
        SCOPED_TRACE(testing::Message() << q.what << " of processor " << p);
        q.run(static_cast<ProcessorIndex>(p));
        // Checked after every single query, so a pinning left in place is reported against the
        // query that caused it.
        EXPECT_EQ(machine.Cpus().Affinity(), start);
      }
    // Every pinning reached its processor: an index the count allows is not left unpinned.
    EXPECT_EQ(Cpuid(static_cast<ProcessorIndex>(last), 1)->Ebx()->Value(), last);
    // Index 35 exists only on machines of 40 processors or more.
    if (c.processors > 35) {
      EXPECT_EQ(Cpuid(35, 1)->Ebx()->Value(), 35u);
    }
  }
}

// With processor 1 offline (online list "0,2-3"), index i is the i-th online processor.
TEST(Affinity, IndexesCountOnlineProcessorsOnly) {
  // The three tables are numbered 0, 2 and 3 like the online CPUs, so EBX names the CPU, not the
  // index.
  MachineScope machine({Numbered(0), Numbered(2), Numbered(3)}, true, CpuLayout{{0, 2, 3}, {}});
  machine.Cpus().RecordAffinityHistory();
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Available()->Value(), 3u);
  EXPECT_EQ(Cpuid(1, 1)->Ebx()->Value(), 2u);
  EXPECT_EQ(Cpuid(2, 1)->Ebx()->Value(), 3u);
  // CPUID of processor 1 pins CPU 2 (the nested pinning finds it there) and puts the online set
  // back.
  CpuSet online = CpuSet::Of(0);
  online.Add(2);
  online.Add(3);
  const std::vector<CpuSet>& history = machine.Cpus().AffinityHistory();
  // Guards the indexing below; the first entry being CPU 2 also means the count query before the
  // CPUID calls set no affinity.
  ASSERT_GE(history.size(), 2u);
  EXPECT_EQ(history[0], CpuSet::Of(2));
  EXPECT_EQ(history[1], online);
  EXPECT_EQ(machine.Cpus().Affinity(), online);
}

}  // namespace
