/*
 * Checks the raw CPUID query and the facade on simulated machines. It covers a query for processor
 * i pinning the thread there and restoring the old set, and what an index past the end, a single
 * processor or a missing affinity setter does. It also covers how a leaf's availability is
 * measured against the standard or extended maximum, repeat counts, register order in AsText, and
 * a facade that is one object handing out new processor objects.
 */
#include <gtest/gtest.h>

#include "cpu/Cpuid.h"
#include "cpu/KelCpu40.h"
#include "support/Machines.h"

using namespace kelcpu;
using zelvo::platform::CpuSet;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::VendorLeaf;

namespace {

// Values differ by leaf, so a read of the wrong leaf shows: leaf 1 EBX is 0x11111111 times the
// signature's low nibble, 0x11111111 for 0x671 and 0x22222222 for 0x672. Leaf 0x80000009 is always
// filled, so its availability has to come from the maximum, not from the table having an entry.
CpuidTable Processor(uint32_t maxStandard, uint32_t leaf1Eax, uint32_t maxExtended) {
  CpuidTable t;
  t[0] = VendorLeaf(maxStandard, "GenuineIntel");
  t[1] = {leaf1Eax, 0x11111111u * (leaf1Eax & 0xF), 0, 0};
  t[2] = {0x02020202u, 0, 0, 0};
  t[0x80000000u] = {maxExtended, 0, 0, 0};
  if (maxExtended >= 0x80000004u) t[0x80000004u] = {0x44444444u, 0, 0, 0};
  if (maxExtended >= 0x80000005u) t[0x80000005u] = {0x55555555u, 0, 0, 0};
  t[0x80000009u] = {0x99999999u, 0, 0, 0};
  return t;
}

TEST(Cpuid, QueryForProcessorOneReadsProcessorOne) {
  MachineScope machine({Processor(2, 0x671, 0x80000004u), Processor(2, 0x672, 0x80000004u)});
  machine.Cpus().RecordAffinityHistory();
  const CpuSet before = machine.Cpus().Affinity();

  EXPECT_EQ(Cpuid(0, 1)->Eax()->Value(), 0x671u);
  EXPECT_EQ(Cpuid(1, 1)->Eax()->Value(), 0x672u);
  EXPECT_EQ(machine.Cpus().Affinity(), before);

  // Pinning nests: the inner pinning that asks for the maximum finds the thread already on its
  // processor and changes nothing; the outer release puts back the set from before.
  const CpuSet zero = CpuSet::Of(0), one = CpuSet::Of(1), both = CpuSet::Range(0, 1);
  // Pin to 0, restore both, pin to 1, restore both: the inner pinnings add no entry, and the two
  // queries account for the two yields.
  const std::vector<CpuSet> expected = {zero, both, one, both};
  EXPECT_EQ(machine.Cpus().AffinityHistory(), expected);
  EXPECT_EQ(machine.Cpus().Yields(), 2u);
}

TEST(Cpuid, IndexBeyondTheLastProcessorPinsProcessorZero) {
  MachineScope machine({Processor(2, 0x671, 0), Processor(2, 0x672, 0)});
  // Indexes 2 and 255 both lie past two processors and read processor 0's signature, with the
  // affinity left at both.
  EXPECT_EQ(Cpuid(2, 1)->Eax()->Value(), 0x671u);
  EXPECT_EQ(Cpuid(255, 1)->Eax()->Value(), 0x671u);
  EXPECT_EQ(machine.Cpus().Affinity(), CpuSet::Range(0, 1));
}

TEST(Cpuid, OneProcessorMakesNoAffinityCallAndNoYield) {
  MachineScope machine({Processor(2, 0x671, 0x80000004u)});
  Ref<ICpuid> leaf = Cpuid(0, 1);
  EXPECT_TRUE(leaf->Available()->Value());
  // With one processor the query neither sets affinity nor yields, and the facade reports no
  // multiprocessor.
  EXPECT_EQ(machine.Cpus().SetterCalls(), 0u);
  EXPECT_EQ(machine.Cpus().Yields(), 0u);
  EXPECT_FALSE(KelCpuInstance().IsMultiProcessor());
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Available()->Value(), 1u);
}

TEST(Cpuid, WithoutAnAffinitySetterEveryQueryStillAnswers) {
  MachineScope machine({Processor(2, 0x671, 0), Processor(2, 0x672, 0)}, /*hasAffinitySetter=*/false);
  EXPECT_EQ(Cpuid(1, 1)->Eax()->Value(), 0x671u);  // runs wherever the thread happens to be
  EXPECT_EQ(machine.Cpus().SetterCalls(), 0u);
  EXPECT_GT(machine.Cpus().Yields(), 0u);  // the yield happens all the same
}

struct LeafCase {
  const char* what;
  uint32_t maxStandard, maxExtended, leaf;
  bool available;
  uint32_t eax;
};

TEST(Cpuid, LeafAvailability) {
  // Leaves from 0x80000000 up are measured against the extended maximum and the rest against the
  // standard one; the last case shows that a standard maximum of 0x80000009 does not open leaf
  // 0x80000009 when the extended maximum is 0.
  const LeafCase cases[] = {
      {"leaf 0 always", 0, 0, 0, true, 0},
      {"standard leaf within the maximum", 2, 0, 2, true, 0x02020202u},
      {"standard leaf above the maximum reads zeros", 1, 0, 2, false, 0},
      {"extended maximum exactly 0x80000004", 2, 0x80000004u, 0x80000004u, true, 0x44444444u},
      {"one beyond the extended maximum", 2, 0x80000004u, 0x80000005u, false, 0},
      {"0x80000009 is an extended leaf beyond an extended maximum of 0x80000008", 2, 0x80000008u, 0x80000009u, false,
       0},
      {"0x80000009 within the extended maximum", 2, 0x8000001Du, 0x80000009u, true, 0x99999999u},
      {"0x80000009 is not measured against the standard maximum", 0x80000009u, 0, 0x80000009u, false, 0},
  };
  for (const LeafCase& c : cases) {
    SCOPED_TRACE(c.what);
    MachineScope machine({Processor(c.maxStandard, 0x671, c.maxExtended)});
    Ref<ICpuid> leaf = Cpuid(0, c.leaf);
    EXPECT_EQ(leaf->Available()->Value(), c.available);
    EXPECT_EQ(leaf->Eax()->Value(), c.eax);
    if (!c.available) {
      // An unavailable leaf reads four zero registers, which is 16 zero bytes of text.
      EXPECT_EQ(leaf->AsText(), std::string(16, '\0'));
    }
  }
}

TEST(Cpuid, RangesAndRepeatCounts) {
  CpuidTable t = Processor(2, 0x671, 0x03020101u);  // extended base answered with leaf-2 data
  MachineScope machine({t});
  Ref<IProcessorCpuid> ranges = KelCpuInstance().Processor(0)->Cpuid();
  // 0x03020101 lies below 0x80000000, so it is not taken as an extended range: the maximum reads 0
  // and the range is unavailable.
  EXPECT_EQ(ranges->Standard()->MaximumLeaf()->Value(), 2u);
  EXPECT_TRUE(ranges->Standard()->Available()->Value());
  EXPECT_EQ(ranges->Extended()->MaximumLeaf()->Value(), 0u);
  EXPECT_FALSE(ranges->Extended()->Available()->Value());
  EXPECT_EQ(ranges->Transmeta()->MaximumLeaf()->Value(), 0u);

  const uint32_t before = machine.Cpus().CpuidCalls();
  // The third argument is the repeat count.
  Ref<ICpuid> none = Cpuid(0, 2, 0);
  EXPECT_EQ(none->Eax()->Value(), 0u);  // a count below 1 executes nothing
  EXPECT_EQ(none->RepeatCount(), 0);
  Ref<ICpuid> thrice = Cpuid(0, 2, 3);
  EXPECT_EQ(thrice->Eax()->Value(), 0x02020202u);
  // base leaf of each availability check, plus the three executions
  EXPECT_EQ(machine.Cpus().CpuidCalls() - before, 1u + 1u + 3u);
}

TEST(Cpuid, AsTextKeepsRegisterOrder) {
  MachineScope machine({Processor(2, 0x671, 0)});
  // EAX's bytes come first, the maximum leaf 2 in little-endian order, then EBX, ECX and EDX, so
  // the vendor name reads out of its usual EBX, EDX, ECX order.
  EXPECT_EQ(Cpuid(0, 0)->AsText(), std::string("\x02\0\0\0GenuntelineI", 16));
}

TEST(Facade, SingletonAndFreshObjects) {
  MachineScope machine({Processor(2, 0x671, 0), Processor(2, 0x672, 0)});
  EXPECT_EQ(&KelCpuInstance(), &KelCpuInstance());
  EXPECT_TRUE(KelCpuInstance().IsMultiProcessor());
  // Two calls for processor 0 give two distinct objects: each call builds a new one.
  EXPECT_NE(KelCpuInstance().Processor(0).get(), KelCpuInstance().Processor(0).get());
  EXPECT_TRUE(KelCpuInstance().Processor(255));  // the facade does not check the index
}

}  // namespace
