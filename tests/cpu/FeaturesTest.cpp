/*
 * Checks the feature sets of simulated and real processors: how many bits each set names per
 * vendor style, which row a bit or a name resolves to, and the unknown feature returned when there
 * is none. It also covers fixed answers for some names on AMD and Cyrix, logical-processor and
 * package counts, and the whole-register sets read from their own leaf, subleaf and register.
 * Processor builds a table with maximum standard leaf 1 and an optional extended range; cases then
 * overwrite single leaves or subleaves and query through Features, which fetches a processor
 * object from the facade on each call. ExpectUnknown and InSomeSet are the shared checks that
 * later tests rely on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/KelCpu40.h"
#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"
#include "support/RealProcessors.h"
#include "support/ReferenceDumps.h"

using namespace kelcpu;
using zelvo::testing::CpuidRegisters;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::ReferenceDump;
using zelvo::testing::VendorLeaf;

namespace {

constexpr std::string_view kIntel = "GenuineIntel";
constexpr std::string_view kAmd = "AuthenticAMD";
constexpr std::string_view kCyrix = "CyrixInstead";
constexpr std::string_view kTransmeta = "GenuineTMx86";
constexpr std::string_view kHygon = "HygonGenuine";
// Matches none of the other vendor strings; the count test expects it to get style 0.
constexpr std::string_view kUnknown = "AnUnknownCpu";

// A processor with leaf 1 (signature, EBX, ECX, EDX) and, when maxExtended is at least
// 0x80000000, an extended range up to it.
CpuidTable Processor(std::string_view vendor, uint32_t signature = 0x00000633, uint32_t maxExtended = 0,
                     uint32_t leaf1Edx = 0, uint32_t leaf1Ecx = 0, uint32_t leaf1Ebx = 0) {
  // Maximum standard leaf 1, so only leaf 1 is in range until a test raises leaf 0.
  CpuidTable t;
  t[0] = VendorLeaf(1, vendor);
  t[1] = {signature, leaf1Ebx, leaf1Ecx, leaf1Edx};
  // Below 0x80000000 no extended entry is stored at all, so the default 0 leaves the processor
  // without an extended range.
  if (maxExtended >= 0x80000000u) t[0x80000000u] = {maxExtended, 0, 0, 0};
  return t;
}

// Each call asks the facade for processor i again, so callers that keep the result hold one object
// while repeated calls get new ones.
Ref<IProcessorFeatures> Features(ProcessorIndex i = 0) { return KelCpuInstance().Processor(i)->Features(); }

struct CountCase {
  const char* label;
  CpuidTable cpu;
  uint32_t standard, standardExtended, extended, powerManagement;
  bool extendedAvailable, powerAvailable;
};

TEST(FeatureSets, CountsFollowTheVendorsStyleAndTheLeavesOffered) {
  CpuidTable noLeaf1;
  noLeaf1[0] = VendorLeaf(0, kIntel);
  CpuidTable pentiumII = Processor(kIntel, 0x0000066A);
  pentiumII[0x80000000u] = {0x03020101, 0, 0, 0x0C040842};  // answers with leaf-2 data: no range

  // Available follows the leaf range while Count follows the rows of the vendor's style, so the
  // two can differ: the unknown vendor with maximum 0x80000008 has power management available with
  // a count of 0. AMD drops to 0 power-management rows when the maximum stops at 0x80000006, and a
  // processor with maximum standard leaf 0 names no bits in any set.
  const CountCase cases[] = {
      {"intel, style 1", Processor(kIntel, 0x00000F29, 0x80000004u), 30, 3, 19, 0, true, false},
      {"unknown vendor, style 0", Processor(kUnknown, 0x00900F01, 0x80000008u), 30, 3, 19, 0, true, true},
      {"hygon, AMD's style", Processor(kHygon, 0x00900F01, 0x80000008u), 30, 3, 24, 6, true, true},
      {"amd, style 2", Processor(kAmd, 0x00000680, 0x80000008u), 30, 3, 24, 6, true, true},
      {"amd without leaf 0x80000007", Processor(kAmd, 0x00000680, 0x80000006u), 30, 3, 24, 0, true, false},
      {"transmeta, style 2", Processor(kTransmeta, 0x00000543, 0x80000007u), 30, 3, 24, 6, true, true},
      {"cyrix, style 3", Processor(kCyrix, 0x00000600, 0x80000007u), 30, 3, 21, 0, true, true},
      {"no extended range", Processor(kAmd, 0x00000500), 30, 3, 0, 0, false, false},
      {"pentium ii, extended base below the range", pentiumII, 30, 3, 0, 0, false, false},
      {"no leaf 1", noLeaf1, 0, 0, 0, 0, false, false},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine({c.cpu});
    Ref<IProcessorFeatures> f = Features();
    EXPECT_EQ(f->Standard()->Count()->Value(), c.standard);
    // Standard counts as available exactly when it names some bits.
    EXPECT_EQ(f->Standard()->Available()->Value(), c.standard != 0);
    EXPECT_EQ(f->StandardExtended()->Count()->Value(), c.standardExtended);
    EXPECT_EQ(f->Extended()->Count()->Value(), c.extended);
    EXPECT_EQ(f->Extended()->Available()->Value(), c.extendedAvailable);
    EXPECT_EQ(f->PowerManagement()->Count()->Value(), c.powerManagement);
    EXPECT_EQ(f->PowerManagement()->Available()->Value(), c.powerAvailable);
  }
}

struct BitCase {
  const char* label;
  std::string_view vendor;
  uint8_t set;
  uint8_t bit;
  const char* shortName;
  const char* description;
};

// Any number other than 1 to 3 falls to power management, not only 4.
Ref<ICpuFeatureSet> SetOf(const Ref<IProcessorFeatures>& f, uint8_t set) {
  switch (set) {
    case 1:
      return f->Standard();
    case 2:
      return f->StandardExtended();
    case 3:
      return f->Extended();
    default:
      return f->PowerManagement();
  }
}

TEST(FeatureSets, ByBitTakesTheStyleRowOverTheCommonOne) {
  // Vendor rows replace the common one for the same bit: bit 19 of set 3 is CLFSH on Intel and
  // Cyrix but MP on AMD, and bit 24 is FXSR on AMD but MMX+ on Cyrix.
  const BitCase cases[] = {
      {"cx8 keeps its spelling", kIntel, 1, 8, "CX8", "CMPXCHG8 instrucion support"},
      {"pae", kIntel, 1, 6, "PAE", "Physical address exception"},
      {"acpi", kIntel, 1, 22, "ACPI", "Thermal monitor and software controlled clock"},
      {"standard tm", kIntel, 1, 29, "TM", "Thermal monitor support"},
      {"standard tm on amd", kAmd, 1, 29, "TM", "Thermal monitor support"},
      {"est", kIntel, 2, 7, "EST", "Enhanced SpeedStep Technology"},
      {"tm2", kIntel, 2, 8, "TM2", "Thermal Monitor 2"},
      {"cid", kIntel, 2, 10, "CID", "Context Id"},
      {"clflush on intel", kIntel, 3, 19, "CLFSH", "CLFLUSH instruction support"},
      {"mp replaces clflush on amd", kAmd, 3, 19, "MP", "Multi processor enabled"},
      {"clflush on cyrix", kCyrix, 3, 19, "CLFSH", "CLFLUSH instruction support"},
      {"fxsr on amd", kAmd, 3, 24, "FXSR", "Fast floating point save"},
      {"mmx+ replaces fxsr on cyrix", kCyrix, 3, 24, "MMX+", "Extended MMX architecture"},
      {"long mode on cyrix", kCyrix, 3, 29, "LM", "AA-64 Long mode"},
      {"3dnow on amd", kAmd, 3, 31, "3DNOW", "3DNow! extensions"},
      {"3dnow+ on transmeta", kTransmeta, 3, 30, "3DNOW+", "Extended 3DNow! extensions"},
      {"power tm on amd", kAmd, 4, 4, "TM", "Thermal monitor support"},
      {"stc on amd", kAmd, 4, 5, "STC", "Software Thermal Control"},
  };
  for (const BitCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Signature and extended maximum are the same for every case, so only the vendor decides the
    // row.
    MachineScope machine({Processor(c.vendor, 0x00000680, 0x80000008u)});
    Ref<ICpuFeature> feature = SetOf(Features(), c.set)->ByBit(c.bit);
    EXPECT_EQ(feature->BitIndex(), c.bit);
    EXPECT_EQ(feature->ShortName(), c.shortName);
    EXPECT_EQ(feature->Description(), c.description);
  }
}

// The unknown feature: bit index 255, short name RES, never present.
void ExpectUnknown(const Ref<ICpuFeature>& f) {
  EXPECT_EQ(f->BitIndex(), 255);
  EXPECT_EQ(f->ShortName(), "RES");
  EXPECT_EQ(f->Description(), "Reserved or unused");
  EXPECT_FALSE(f->Present()->Value());
}

TEST(FeatureSets, BitsAndNamesWithoutARowGiveTheUnknownFeature) {
  // Every bit set, so a wrong answer could not hide behind "not present".
  MachineScope machine({Processor(kIntel, 0x00000F29, 0x80000008u, 0xFFFFFFFF, 0xFFFFFFFF)});
  Ref<IProcessorFeatures> f = Features();
  // All lookups run on that one processor; bits 10 and 20 of set 1, bit 32 and bit 255 have no
  // row, and by name TM is sought in power management only, which Intel lacks, so the standard TM
  // row of bit 29 is not found.
  struct {
    const char* label;
    Ref<ICpuFeature> feature;
  } const cases[] = {
      {"standard bit 10", f->Standard()->ByBit(10)},
      {"standard bit 20", f->Standard()->ByBit(20)},
      {"bit beyond 31", f->Standard()->ByBit(32)},
      {"bit 255", f->Extended()->ByBit(255)},
      {"standard-extended bit 0", f->StandardExtended()->ByBit(0)},
      {"power management on intel", f->PowerManagement()->ByBit(0)},
      {"intel has no mp", f->Extended()->ByName("MP")},
      {"name nobody carries", f->ByName("SSE5")},
      {"empty name", f->ByName("")},
      {"empty name in a set", f->Standard()->ByName("")},
      {"tm searches set 4 only", f->ByName("TM")},
      {"mmx+ on intel", f->ByName("MMX+")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectUnknown(c.feature);
  }
}

struct NameCase {
  const char* label;
  CpuidTable cpu;
  const char* name;
  const char* shortName;  // "RES" for the unknown feature
  uint8_t bit;
  bool present;
};

// Takes the table by value and returns the copy with one leaf replaced, so one base table can feed
// several cases.
CpuidTable WithLeaf(CpuidTable t, uint32_t leaf, CpuidRegisters r) {
  t[leaf] = r;
  return t;
}

TEST(FeatureNames, LetterCaseAndTheFixedAnswersOfAmdAndCyrix) {
  const uint32_t k5 = 0x00000500, k5Model1 = 0x00000511, k7 = 0x00000621, k8 = 0x00000F48;
  // Leaf 1 EDX bit 11 and leaf 0x80000001 EDX bit 22 are set; the cases below read MMX+ from the
  // latter, and SEP on family 6 resolves to the empty bit 10 rather than to bit 11.
  const CpuidTable amdK7 = WithLeaf(Processor(kAmd, k7, 0x80000008u, 1u << 11), 0x80000001u, {0, 0, 0, 1u << 22});
  const CpuidTable cyrix = WithLeaf(Processor(kCyrix, 0x00000600, 0x80000001u), 0x80000001u, {0, 0, 0, 1u << 24});
  const CpuidTable tm = WithLeaf(Processor(kAmd, k7, 0x80000007u), 0x80000007u, {0, 0, 0, 1u << 4});

  // Names match whatever their letter case. On AMD family 5 model 0 the name PGE answers bit 9,
  // whose row is APIC, so bit 13 being set does not make it present; model 1 and Intel keep bit
  // 13.
  const NameCase cases[] = {
      {"lower case", Processor(kIntel, 0x00000F29, 0, 1u << 26), "sse2", "SSE2", 26, true},
      {"mixed case", Processor(kIntel, 0x00000F29, 0, 0), "Sse2", "SSE2", 26, false},
      {"digits and signs stay", Processor(kIntel, 0x00000F29, 0, 1u << 30), "ia-64", "IA-64", 30, true},
      {"first set of the row", Processor(kIntel, 0x00000F29, 0, 1u << 0), "fpu", "FPU", 0, true},
      {"standard-extended", Processor(kIntel, 0x00000F29, 0, 0, 1u << 7), "est", "EST", 7, true},
      {"mmx+ on amd", amdK7, "mmx+", "MMX+", 22, true},
      {"mmx+ on cyrix", cyrix, "MMX+", "MMX+", 24, true},
      {"mmx+ on transmeta finds its row",
       WithLeaf(Processor(kTransmeta, k7, 0x80000001u), 0x80000001u, {0, 0, 0, 1u << 22}), "MMX+", "MMX+", 22, true},
      {"pge on amd family 5 model 0 is bit 9", Processor(kAmd, k5, 0, 1u << 9), "PGE", "APIC", 9, true},
      {"that bit 9 is what counts", Processor(kAmd, k5, 0, 1u << 13), "pge", "APIC", 9, false},
      {"pge on amd family 5 model 1", Processor(kAmd, k5Model1, 0, 1u << 13), "PGE", "PGE", 13, true},
      {"pge on intel family 5 model 0", Processor(kIntel, k5, 0, 1u << 13), "PGE", "PGE", 13, true},
      {"sep on amd family 6 is bit 10, which is empty", amdK7, "SEP", "RES", 255, false},
      {"sep on amd family 15", Processor(kAmd, k8, 0, 1u << 11), "sep", "SEP", 11, true},
      {"sep on cyrix family 6", Processor(kCyrix, 0x00000600, 0, 1u << 11), "SEP", "SEP", 11, true},
      {"tm on amd is the power-management one", tm, "tm", "TM", 4, true},
      {"stc only in set 4", tm, "STC", "STC", 5, false},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine({c.cpu});
    Ref<ICpuFeature> feature = Features()->ByName(c.name);
    EXPECT_EQ(feature->ShortName(), c.shortName);
    EXPECT_EQ(feature->BitIndex(), c.bit);
    EXPECT_EQ(feature->Present()->Value(), c.present);
  }
}

TEST(FeatureNames, AFixedAnswerHoldsInEverySet) {
  // The fixed bit is returned whatever the set's row for that bit is.
  MachineScope machine({Processor(kAmd, 0x00000621, 0x80000008u)});
  // On AMD family 6, MMX+ means bit 22, and bit 22 of the standard set is the ACPI row, as the
  // ACPI case of the bit test shows.
  EXPECT_EQ(Features()->Standard()->ByName("MMX+")->ShortName(), "ACPI");
  EXPECT_EQ(Features()->Extended()->ByName("MMX+")->ShortName(), "MMX+");
  EXPECT_EQ(Features()->Extended()->ByName("sep")->ShortName(), "RES");  // bit 10 of set 3 has no row
}

TEST(FeatureSets, ASetWhoseLeafIsMissingStillNamesItsBitsButNoneIsPresent) {
  CpuidTable cpu = Processor(kAmd, 0x00000621, 0x80000000u);
  cpu[0x80000001u] = {0, 0, 0xFFFFFFFF, 0xFFFFFFFF};  // beyond the reported maximum
  cpu[0x80000007u] = {0, 0, 0xFFFFFFFF, 0xFFFFFFFF};
  MachineScope machine({cpu});
  Ref<IProcessorFeatures> f = Features();
  EXPECT_FALSE(f->Extended()->Available()->Value());
  // Rows still name the bits, but with the leaf out of range none reads as present despite the
  // all-ones registers.
  EXPECT_EQ(f->Extended()->ByBit(0)->ShortName(), "FPU");
  EXPECT_FALSE(f->Extended()->ByBit(0)->Present()->Value());
  EXPECT_EQ(f->ByName("3dnow")->ShortName(), "3DNOW");
  EXPECT_FALSE(f->ByName("3dnow")->Present()->Value());
  EXPECT_EQ(f->PowerManagement()->ByBit(4)->ShortName(), "TM");
  EXPECT_FALSE(f->PowerManagement()->ByBit(4)->Present()->Value());
}

// Leaf 1 with the hyper-threading bit (28), the most addressable logical processors in EBX bits
// 23-16 and the APIC id in bits 31-24.
CpuidTable Threads(bool htt, uint32_t logical, uint32_t apicId = 0, bool apic = true) {
  // Threads(true, 2, 1) gives EDX bits 28 and 9 and EBX 0x01020800: APIC id 1 in bits 31-24 and 2
  // logical processors in bits 23-16.
  const uint32_t edx = (htt ? (1u << 28) : 0) | (apic ? (1u << 9) : 0);
  return Processor(kIntel, 0x00000F29, 0, edx, 0, apicId << 24 | logical << 16 | 0x0800);
}

// Leaf 0xB: an SMT level and a core level, with the x2APIC id.
CpuidTable IntelLeafB(uint32_t threads, uint32_t logical, uint32_t coreShift, uint32_t x2apic) {
  // ECX of each subleaf carries the level type in bits 15-8 and the level number in 7-0: 0x100 is
  // SMT level 0, 0x201 is core level 1, and subleaf 2, with type 0, ends the list. EAX holds the
  // shift to the next level and EDX the x2APIC id.
  CpuidTable t = Processor(kIntel, 0x00050654, 0, 1u << 28, 0, 254u << 16 | 0x0800);
  t[0] = VendorLeaf(0xB, kIntel);
  t[{0xB, 0}] = {1, threads, 0x100, x2apic};
  t[{0xB, 1}] = {coreShift, logical, 0x201, x2apic};
  t[{0xB, 2}] = {0, 0, 2, x2apic};
  return t;
}

// The AMD machine: leaf 1 claims 254 per package, leaf 0x80000008 one core per package.
CpuidTable AmdOneCore(uint32_t apicId) {
  CpuidTable t = Processor(kAmd, 0x00B40F40, 0x80000008u, 1u << 28 | 1u << 9, 0, apicId << 24 | 254u << 16 | 0x0800);
  // ECX 0 says one core per package, so the expected packages follow this leaf rather than the 254
  // of leaf 1.
  t[0x80000008u] = {0x3030, 0, 0x0000, 0};
  return t;
}

TEST(LogicalProcessors, EachPackageCountsOnce) {
  struct {
    const char* label;
    std::vector<CpuidTable> cpus;
    uint32_t logical, packages;
  } const cases[] = {
      {"one processor without htt", {Threads(false, 2)}, 1, 1},
      {"a Pentium 4 with Hyper-Threading seen as two processors", {Threads(true, 2, 0), Threads(true, 2, 1)}, 2, 1},
      {"two such packages", {Threads(true, 2, 0), Threads(true, 2, 2)}, 4, 2},
      {"without the APIC flag bits 31-24 are no APIC id",
       {Threads(true, 2, 0, false), Threads(true, 2, 2, false)},
       2,
       1},
      {"htt reporting zero counts the processor itself", {Threads(true, 0)}, 1, 1},
      {"a processor without htt is a package of its own", {Threads(true, 2), Threads(false, 2)}, 3, 2},
      {"two without htt and no APIC ids", {Threads(false, 0), Threads(false, 0)}, 2, 2},
      {"leaf 0xB: two cores of one thread in one package", {IntelLeafB(1, 2, 5, 0), IntelLeafB(1, 2, 5, 1)}, 2, 1},
      {"leaf 0xB: the package shift tells packages apart", {IntelLeafB(2, 8, 3, 0), IntelLeafB(2, 8, 3, 8)}, 16, 2},
      {"AMD: one core a package, APIC ids 0x77 and 0x79", {AmdOneCore(0x77), AmdOneCore(0x79)}, 2, 2},
  };
  // In the leaf 0xB cases the x2APIC id shifted right by the core shift picks the package: 1 >> 5
  // is 0 like 0 >> 5, giving one package of 2, while 8 >> 3 is 1 against 0, giving two packages of
  // 8 and 16 logical processors. With leaf 1 alone, APIC ids 0 and 1 share a package while 0 and 2
  // do not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine(c.cpus);
    EXPECT_EQ(KelCpuInstance().ProcessorCount()->Logical()->Value(), c.logical);
    EXPECT_EQ(KelCpuInstance().ProcessorCount()->Packages()->Value(), c.packages);
  }
}

TEST(FeatureRealProcessors, SerialNumberMmxAndLogicalCount) {
  using namespace zelvo::testing::real;
  const struct {
    const char* label;
    std::string_view dump;
    bool serialNumber, sse, threeDNow;
    uint32_t extendedCount, logical;
  } cases[] = {
      {"pentium ii dixon", kPentiumIIDixon, false, false, false, 0, 1},
      {"celeron coppermine", kCeleronCoppermine, false, true, false, 0, 1},
      {"pentium iii katmai, two processors", kPentiumIIIKatmaiDual, true, true, false, 0, 2},
      {"athlon xp", kAthlonXP, false, true, true, 24, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine(zelvo::platform::ParseCpuidDump(c.dump, c.label));
    Ref<IProcessorFeatures> f = Features();
    // Bit 18 of the standard set is the bit read for the serial number.
    EXPECT_EQ(f->Standard()->ByBit(18)->Present()->Value(), c.serialNumber);
    EXPECT_TRUE(f->ByName("mmx")->Present()->Value());
    EXPECT_EQ(f->ByName("sse")->Present()->Value(), c.sse);
    EXPECT_EQ(f->ByName("3DNOW")->Present()->Value(), c.threeDNow);
    // 24 for the AMD dump, matching AMD's style in the count test; 0 for the Intel dumps, as for a
    // processor without an extended range.
    EXPECT_EQ(f->Extended()->Count()->Value(), c.extendedCount);
    // Logical processors are counted over every table of the dump: two for the dual dump.
    EXPECT_EQ(KelCpuInstance().ProcessorCount()->Logical()->Value(), c.logical);
  }
}

// The sets of whole registers: each reads its own leaf and subleaf, and AMD's own bits are rows of
// AMD's style.
using SetGetter = Ref<ICpuFeatureSet> (IProcessorFeatures::*)() const;

// set is the getter to call, and reg the register, 'a' to 'd', that alone carries the bit under
// test.
struct WholeRegisterCase {
  const char* label;
  SetGetter set;
  uint32_t leaf, subleaf;
  char reg;  // 'a', 'b', 'c' or 'd'
  uint8_t bit;
  const char* shortName;
};

// One register holding only `bit`, the other three every bit.
CpuidRegisters OneBitAmongOnes(char reg, uint8_t bit) {
  // OneBitAmongOnes('c', 30) gives all ones in EAX, EBX and EDX and 0x40000000 in ECX.
  const uint32_t v = 1u << bit;
  return {reg == 'a' ? v : ~0u, reg == 'b' ? v : ~0u, reg == 'c' ? v : ~0u, reg == 'd' ? v : ~0u};
}

TEST(WholeRegisterSets, EachSetReadsItsOwnLeafSubleafAndRegister) {
  const WholeRegisterCase cases[] = {
      {"leaf 0x80000001 EDX", &IProcessorFeatures::ExtendedEdx, 0x80000001u, 0, 'd', 26, "PDPE1GB"},
      {"leaf 0xD subleaf 1 EAX", &IProcessorFeatures::XsaveEax, 0xD, 1, 'a', 3, "XSAVES"},
      {"leaf 6 EAX", &IProcessorFeatures::ThermalPowerEax, 6, 0, 'a', 2, "ARAT"},
      {"leaf 7 subleaf 1 EAX", &IProcessorFeatures::Structured1Eax, 7, 1, 'a', 4, "AVX_VNNI"},
      {"leaf 7 subleaf 1 EDX", &IProcessorFeatures::Structured1Edx, 7, 1, 'd', 19, "AVX10"},
      {"leaf 0x80000007 EDX", &IProcessorFeatures::AdvancedPowerEdx, 0x80000007u, 0, 'd', 8, "NONSTOP_TSC"},
      {"leaf 0x80000008 EBX", &IProcessorFeatures::ExtendedIdEbx, 0x80000008u, 0, 'b', 9, "WBNOINVD"},
      {"leaf 0x80000021 EAX", &IProcessorFeatures::Extended2Eax, 0x80000021u, 0, 'a', 8, "AUTOIBRS"},
      {"leaf 7 EDX: architectural LBRs", &IProcessorFeatures::StructuredEdx, 7, 0, 'd', 19, "ARCH_LBR"},
      {"leaf 0x80000001 ECX bit 30", &IProcessorFeatures::ExtendedEcx, 0x80000001u, 0, 'c', 30, "ADDRMASKEXT"},
  };
  for (const WholeRegisterCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Only the set's own register lacks the other bits; subleaf 0 of a subleaf-1 set and the other
    // registers hold every bit, so reading the wrong one shows.
    CpuidTable t = Processor(kAmd, 0x00A60F12, 0x80000021u);
    t[0] = VendorLeaf(0xD, kAmd);
    // For leaf 7, EAX 1 in subleaf 0 is the highest subleaf, which makes subleaf 1 readable.
    if (c.subleaf == 1) t[{c.leaf, 0}] = {1, ~0u, ~0u, ~0u};
    t[{c.leaf, c.subleaf}] = OneBitAmongOnes(c.reg, c.bit);
    MachineScope machine({t});
    // Calls the getter through the member pointer on a newly fetched features object.
    Ref<ICpuFeatureSet> set = (*Features().*c.set)();
    EXPECT_TRUE(set->Available()->Value());
    Ref<ICpuFeature> f = set->ByBit(c.bit);
    EXPECT_EQ(f->ShortName(), c.shortName);
    EXPECT_TRUE(f->Present()->Value());
    // Any other bit of the set reads as absent.
    for (uint8_t bit = 0; bit < 32; ++bit) {
      if (bit == c.bit) continue;
      // A set reading all ones from a wrong register or subleaf would fail here for each of the 31
      // other bits.
      EXPECT_FALSE(set->ByBit(bit)->Present()->Value()) << "bit " << int{bit};
    }
  }
}

TEST(WholeRegisterSets, AmdsOwnBitsAreForAmdStyleProcessorsOnly) {
  const struct {
    const char* label;
    std::string_view vendor;
    SetGetter set;
    uint8_t bit;
    const char* shortName;  // "RES": no row on this vendor
  } cases[] = {
      {"syscall on intel", kIntel, &IProcessorFeatures::ExtendedEdx, 11, "SYSCALL"},
      {"nx on intel", kIntel, &IProcessorFeatures::ExtendedEdx, 20, "NX"},
      {"long mode on intel", kIntel, &IProcessorFeatures::ExtendedEdx, 29, "LM"},
      {"fxsr_opt on intel", kIntel, &IProcessorFeatures::ExtendedEdx, 25, "RES"},
      {"fxsr_opt on amd", kAmd, &IProcessorFeatures::ExtendedEdx, 25, "FXSR_OPT"},
      {"fxsr_opt on hygon", kHygon, &IProcessorFeatures::ExtendedEdx, 25, "FXSR_OPT"},
      {"mmxext on amd", kAmd, &IProcessorFeatures::ExtendedEdx, 22, "MMXEXT"},
      {"the fpu mirror on amd", kAmd, &IProcessorFeatures::ExtendedEdx, 0, "FPU"},
      {"no fpu mirror on intel", kIntel, &IProcessorFeatures::ExtendedEdx, 0, "RES"},
      {"invariant tsc on intel", kIntel, &IProcessorFeatures::AdvancedPowerEdx, 8, "NONSTOP_TSC"},
      {"core performance boost on amd", kAmd, &IProcessorFeatures::AdvancedPowerEdx, 9, "CPB"},
      {"no core performance boost on intel", kIntel, &IProcessorFeatures::AdvancedPowerEdx, 9, "RES"},
      {"wbnoinvd on intel", kIntel, &IProcessorFeatures::ExtendedIdEbx, 9, "WBNOINVD"},
      {"clzero on intel", kIntel, &IProcessorFeatures::ExtendedIdEbx, 0, "RES"},
      {"clzero on amd", kAmd, &IProcessorFeatures::ExtendedIdEbx, 0, "CLZERO"},
      {"automatic ibrs on intel", kIntel, &IProcessorFeatures::Extended2Eax, 8, "RES"},
      {"automatic ibrs on amd", kAmd, &IProcessorFeatures::Extended2Eax, 8, "AUTOIBRS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    MachineScope machine({Processor(c.vendor, 0x00A60F12, 0x80000021u)});
    // Only the short name is compared: RES means the vendor has no row for that bit.
    EXPECT_EQ(((*Features()).*c.set)()->ByBit(c.bit)->ShortName(), c.shortName);
  }
}

TEST(WholeRegisterSets, NewNamesFindTheirSetsAndTheOldNamesKeepTheirs) {
  CpuidTable t = Processor(kIntel, 0x000B0671, 0x80000008u);
  t[0] = VendorLeaf(7, kIntel);
  // Leaf 7 subleaf 0 reports subleaf 1 and sets EDX bit 19, subleaf 1 sets EAX bit 4, and leaf
  // 0x80000001 EDX sets bits 20 and 26, the NX and PDPE1GB rows of the whole-register set.
  t[{7, 0}] = {1, 0, 0, 1u << 19};
  t[{7, 1}] = {1u << 4, 0, 0, 0};
  t[0x80000001u] = {0, 0, 0, 1u << 20 | 1u << 26};
  MachineScope machine({t});
  Ref<IProcessorFeatures> f = Features();
  EXPECT_EQ(f->ByName("avx_vnni")->BitIndex(), 4u);
  EXPECT_TRUE(f->ByName("avx_vnni")->Present()->Value());
  EXPECT_TRUE(f->ByName("ARCH_LBR")->Present()->Value());
  EXPECT_TRUE(f->ByName("pdpe1gb")->Present()->Value());
  // "NX" is first a row of the old extended set, which has no bit 20 on Intel: by name it stays
  // unknown there, and the whole register names it.
  ExpectUnknown(f->ByName("NX"));
  EXPECT_TRUE(f->ExtendedEdx()->ByName("nx")->Present()->Value());
}

TEST(WholeRegisterSets, Avx10VersionOnlyWhereLeafSevenAnnouncesIt) {
  const struct {
    const char* label;
    bool avx10;
    uint32_t maxLeaf, leaf24Ebx, version;
  } cases[] = {
      {"AVX10.2 with 512-bit vectors", true, 0x24, 0x00070002, 2},
      {"AVX10.1", true, 0x24, 0x00070001, 1},
      {"leaf 0x24 without the AVX10 bit", false, 0x24, 0x00070002, 0},
      {"the AVX10 bit without leaf 0x24", true, 0x23, 0x00070002, 0},
  };
  // The version is expected only when leaf 7 subleaf 1 EDX bit 19 is set and the maximum reaches
  // 0x24; it then follows the low byte of leaf 0x24 EBX, 2 for 0x00070002 and 1 for 0x00070001,
  // and is 0 otherwise.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CpuidTable t = Processor(kIntel, 0x000C06F2);
    t[0] = VendorLeaf(c.maxLeaf, kIntel);
    t[{7, 0}] = {1, 0, 0, 0};
    t[{7, 1}] = {0, 0, 0, c.avx10 ? 1u << 19 : 0u};
    t[0x24] = {0, c.leaf24Ebx, 0, 0};
    MachineScope machine({t});
    EXPECT_EQ(Features()->Avx10Version()->Value(), c.version);
  }
}

// The feature of that name in the first set that has it for this processor's vendor ("NX" by name
// alone searches the old extended set, which has no such bit on Intel).
Ref<ICpuFeature> InSomeSet(const Ref<IProcessorFeatures>& f, const char* name) {
  // Sets are tried in this order and the first with a row for the name wins; if none has it, the
  // answer of the whole features is returned, which may be the old set's row or the unknown
  // feature.
  for (SetGetter set :
       {&IProcessorFeatures::Standard, &IProcessorFeatures::StandardEcx, &IProcessorFeatures::StructuredEbx,
        &IProcessorFeatures::StructuredEcx, &IProcessorFeatures::StructuredEdx, &IProcessorFeatures::ExtendedEcx,
        &IProcessorFeatures::ExtendedEdx, &IProcessorFeatures::XsaveEax, &IProcessorFeatures::ThermalPowerEax,
        &IProcessorFeatures::Structured1Eax, &IProcessorFeatures::Structured1Edx, &IProcessorFeatures::AdvancedPowerEdx,
        &IProcessorFeatures::ExtendedIdEbx, &IProcessorFeatures::Extended2Eax}) {
    Ref<ICpuFeature> feature = ((*f).*set)()->ByName(name);
    if (feature->BitIndex() != 255) return feature;
  }
  return f->ByName(name);
}

TEST(WholeRegisterSets, RealProcessorsShowWhatTheirManualsSay) {
  const struct {
    const char* dump;
    std::vector<const char*> present, absent;
  } cases[] = {
      {"13th-gen-intel-core-i9-13900k.txt",
       {"NX",     "PDPE1GB",  "RDTSCP", "LM",     "XSAVEOPT", "XSAVEC",     "XGETBV1", "XSAVES",
        "DTHERM", "IDA",      "ARAT",   "PLN",    "PTS",      "HWP",        "HWP_EPP", "HFI",
        "ITD",    "AVX_VNNI", "FSRS",   "HRESET", "ARCH_LBR", "NONSTOP_TSC"},
       {"AVX512_BF16", "AVX10", "XFD", "LAM", "SYSCALL"}},  // leaf 0x80000001 as 32-bit code sees it
      {"amd-ryzen-5-3600-6-core-processor.txt",
       {"SYSCALL",  "NX",     "MMXEXT",     "FXSR_OPT",  "PDPE1GB",     "RDTSCP",    "LM",
        "XSAVEOPT", "XSAVES", "ARAT",       "HW_PSTATE", "NONSTOP_TSC", "CPB",       "RAPL",
        "CLZERO",   "IRPERF", "XSAVEERPTR", "RDPRU",     "WBNOINVD",    "AMD_STIBP", "AMD_SSBD"},
       {"3DNOWEXT", "HWP", "AVX_VNNI", "VIRT_SSBD"}},
      {"amd-ryzen-9-7950x-16-core-processor.txt",
       {"AVX512_BF16", "NO_NESTED_DATA_BP", "LFENCE_RDTSC", "NULL_SEL_CLR_BASE", "AUTOIBRS", "CPUID_USER_DIS", "EPSF"},
       {"AVX_VNNI", "SRSO_NO"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dump);
    MachineScope machine(ReferenceDump(c.dump));
    Ref<IProcessorFeatures> f = Features();
    for (const char* name : c.present) EXPECT_TRUE(InSomeSet(f, name)->Present()->Value()) << name;
    for (const char* name : c.absent) {
      // An absent name must still have a row, so a name with no row cannot pass as absent.
      EXPECT_NE(InSomeSet(f, name)->ShortName(), "RES") << name << " has no row";
      EXPECT_FALSE(InSomeSet(f, name)->Present()->Value()) << name;
    }
  }
}

}  // namespace
