/*
 * Checks how each processor's name is built from CPUID leaves. Single-processor tables are built
 * from `NameCase` rows by `MachineOf` and installed for one scope with `MachineScope`, then the
 * text and the `UsesLookup` flag are compared. A brand string in leaves 0x80000002-0x80000004 (or
 * Transmeta's 0x80860003-0x80860006) is used when the range maximum reaches it. Otherwise the name
 * comes from the vendor's family/model table or from a generic "Vendor x86 Family F Model M
 * Stepping S" text. Further cases feed in the register values of real processors.
 */
#include <gtest/gtest.h>

#include <string>

#include "cpu/KelCpu.h"
#include "cpu/ProcessorName.h"
#include "support/Machines.h"

using namespace kelcpu;
using namespace zelvo::testing;

namespace {

using namespace std::string_literals;

// One processor without brand leaves unless `extMax` or `tmMax` says otherwise.
struct NameCase {
  const char* what;
  std::string id;
  // Leaf 1 EAX signature, with stepping in bits 0-3, model in bits 4-7, family in bits 8-11, and
  // extended family in bits 20-27 added when the family is 15. For example, 0x00000F29 reads as
  // family 15, model 2, stepping 9.
  uint32_t sig = 0;
  // The default of 1 makes leaf 1 readable. With 0, leaf 1 is still stored but lies beyond the
  // maximum.
  uint32_t stdMax = 1;
  uint32_t extMax = 0;       // 0: no extended range
  std::string brand = {};    // in 0x80000002 to 0x80000004, NUL padded
  uint32_t tmMax = 0;        // 0: no Transmeta range
  std::string tmBrand = {};  // in 0x80860003 to 0x80860006, NUL padded
  std::string name;
  bool usesLookup = true;
};

// Range-maximum leaves are written only when non-zero, and brand leaves only when a brand is
// given, so each case leaves out everything it does not name.
CpuidTable MachineOf(const NameCase& c) {
  CpuidTable t;
  t[0] = VendorLeaf(c.stdMax, c.id);
  t[1] = {c.sig, 0, 0, 0};
  if (c.extMax) t[0x80000000u] = {c.extMax, 0, 0, 0};
  // The extended brand fills three leaves (48 characters) and the Transmeta brand four leaves (64
  // characters).
  if (!c.brand.empty()) PutBrand(t, 0x80000002u, c.brand, 3);
  if (c.tmMax) t[0x80860000u] = {c.tmMax, 0, 0, 0};
  if (!c.tmBrand.empty()) PutBrand(t, 0x80860003u, c.tmBrand, 4);
  return t;
}

// Both the text and whether it came from a lookup table are checked for processor `p`.
void ExpectName(const NameCase& c, ProcessorIndex p) {
  Ref<IProcessorName> name = KelCpuInstance().Processor(p)->Name();
  EXPECT_EQ(name->UsesLookup()->Value(), c.usesLookup);
  EXPECT_EQ(name->AsText(), c.name);
}

// At 62 characters, two are left for the blanks the first Transmeta case puts in front, so "  " +
// kCrusoe fills all 64.
const std::string kCrusoe = "Transmeta(tm) Crusoe(tm) Processor TM5800 at 1000 MHz, rev 4.2";  // 62 characters

// The brand string counts only when the maximum reaches 0x80000004: 0x80000003 falls back to
// lookup. Leading blanks and control characters are dropped. At the end only blanks and NULs are
// dropped, so a trailing "\r\n\x7f" stays. A brand that trims to nothing gives an empty name
// without falling back to lookup.
const NameCase kBrandCases[] = {
    {.what = "leading blanks, NUL padding",
     .id = "GenuineIntel",
     .extMax = 0x80000004u,
     .brand = "   ABC",
     .name = "ABC",
     .usesLookup = false},
    {.what = "inner runs of blanks and NULs kept",
     .id = "GenuineIntel",
     .extMax = 0x80000008u,
     .brand = "  Intel(R)  Pentium(R) 4\0\0CPU   2.40GHz  "s,
     .name = "Intel(R)  Pentium(R) 4\0\0CPU   2.40GHz"s,
     .usesLookup = false},
    {.what = "control characters at the ends",
     .id = "GenuineIntel",
     .extMax = 0x80000004u,
     .brand = "\t\x01\x1f ABC \r\n\x7f",
     .name = "ABC \r\n\x7f",
     .usesLookup = false},
    {.what = "characters above 127 kept",
     .id = "AuthenticAMD",
     .extMax = 0x80000004u,
     .brand = "\xA0\xE9t\xE9\xA0",
     .name = "\xA0\xE9t\xE9\xA0",
     .usesLookup = false},
    {.what = "48 characters, none lost",
     .id = "GenuineIntel",
     .extMax = 0x80000004u,
     .brand = "0123456789abcdef0123456789ABCDEF0123456789abcdeZ",
     .name = "0123456789abcdef0123456789ABCDEF0123456789abcdeZ",
     .usesLookup = false},
    {.what = "only NULs: empty, no lookup",
     .id = "GenuineIntel",
     .sig = 0x00000F29,
     .extMax = 0x80000004u,
     .name = "",
     .usesLookup = false},
    {.what = "only blanks: empty, no lookup",
     .id = "CyrixInstead",
     .sig = 0x00000449,
     .extMax = 0x80000004u,
     .brand = std::string(48, ' '),
     .name = "",
     .usesLookup = false},
    {.what = "extended maximum 0x80000003",
     .id = "GenuineIntel",
     .sig = 0x00000F29,
     .extMax = 0x80000003u,
     .brand = "Intel(R) Pentium(R) 4",
     .name = "Intel x86 Family 15 Model 2 Stepping 9"},
    {.what = "no extended range",
     .id = "GenuineIntel",
     .sig = 0x00000F29,
     .brand = "Intel(R) Pentium(R) 4",
     .name = "Intel x86 Family 15 Model 2 Stepping 9"},
    {.what = "a brand string wins over a table row",
     .id = "CyrixInstead",
     .sig = 0x00000449,
     .extMax = 0x80000004u,
     .brand = "Cyrix own name",
     .name = "Cyrix own name",
     .usesLookup = false},

    // Transmeta reads its own range, 64 characters, whatever the extended range holds.
    {.what = "Transmeta range reaches 0x80860006",
     .id = "GenuineTMx86",
     .sig = 0x00000543,
     .extMax = 0x80000004u,
     .brand = "extended brand",
     .tmMax = 0x80860006u,
     .tmBrand = "  " + kCrusoe,
     .name = kCrusoe,
     .usesLookup = false},
    {.what = "Transmeta range beyond 0x80860006",
     .id = "GenuineTMx86",
     .sig = 0x00000543,
     .tmMax = 0x80860007u,
     .tmBrand = kCrusoe,
     .name = kCrusoe,
     .usesLookup = false},
    {.what = "Transmeta range stops at 0x80860005",
     .id = "GenuineTMx86",
     .sig = 0x00000543,
     .extMax = 0x80000004u,
     .brand = "extended brand",
     .tmMax = 0x80860005u,
     .tmBrand = kCrusoe,
     .name = "Transmeta x86 Family 5 Model 4 Stepping 3"},
    {.what = "Transmeta without its range",
     .id = "GenuineTMx86",
     .sig = 0x00000543,
     .extMax = 0x80000004u,
     .brand = "extended brand",
     .name = "Transmeta x86 Family 5 Model 4 Stepping 3"},
    {.what = "Transmeta leaves read by others",
     .id = "GenuineIntel",
     .sig = 0x00000F29,
     .tmMax = 0x80860006u,
     .tmBrand = kCrusoe,
     .name = "Intel x86 Family 15 Model 2 Stepping 9"},
};

TEST(ProcessorName, BrandStringOrLookup) {
  // Each case builds its own machine, so no leaves carry over from one case to the next.
  for (const NameCase& c : kBrandCases) {
    SCOPED_TRACE(c.what);
    MachineScope machine({MachineOf(c)});
    ExpectName(c, 0);
  }
}

// Processors without a brand string, named by their vendor's family/model table.
const NameCase kTableCases[] = {
    {.what = "Cyrix 4/4", .id = "CyrixInstead", .sig = 0x00000441, .name = "Cyrix Media GX"},
    {.what = "Cyrix 4/9", .id = "CyrixInstead", .sig = 0x00000491, .name = "Cyrix Cx5x86"},
    {.what = "Cyrix 4/2", .id = "CyrixInstead", .sig = 0x00000421, .name = "Cyrix x86 Family 4 Model 2 Stepping 1"},
    {.what = "Cyrix 5/2", .id = "CyrixInstead", .sig = 0x00000520, .name = "Cyrix 6x86"},
    {.what = "Cyrix 5/4", .id = "CyrixInstead", .sig = 0x00000540, .name = "Cyrix GXm"},
    {.what = "Cyrix 5/9", .id = "CyrixInstead", .sig = 0x00000590, .name = "Cyrix x86 Family 5 Model 9 Stepping 0"},
    {.what = "Cyrix 6/0", .id = "CyrixInstead", .sig = 0x00000600, .name = "Cyrix 6x86MX"},
    {.what = "Cyrix 6/5", .id = "CyrixInstead", .sig = 0x00000650, .name = "Cyrix M2"},
    {.what = "Cyrix 6/6", .id = "CyrixInstead", .sig = 0x00000660, .name = "Via Cyrix III"},
    {.what = "Cyrix 6/7", .id = "CyrixInstead", .sig = 0x00000670, .name = "Via Cyrix III"},
    {.what = "Cyrix 6/8", .id = "CyrixInstead", .sig = 0x00000681, .name = "Via Cyrix III"},
    {.what = "Cyrix 6/9", .id = "CyrixInstead", .sig = 0x00000692, .name = "Cyrix x86 Family 6 Model 9 Stepping 2"},
    {.what = "Cyrix 7/4", .id = "CyrixInstead", .sig = 0x00000740, .name = "Cyrix x86 Family 7 Model 4 Stepping 0"},
    {.what = "Cyrix 15+1/4 is not family 4",
     .id = "CyrixInstead",
     .sig = 0x00100F40,
     .name = "Cyrix x86 Family 16 Model 4 Stepping 0"},
    {.what = "Centaur 5/4", .id = "CentaurHauls", .sig = 0x00000540, .name = "IDT WinChip"},
    {.what = "Centaur 5/8", .id = "CentaurHauls", .sig = 0x00000585, .name = "IDT WinChip 2"},
    {.what = "Centaur 5/9", .id = "CentaurHauls", .sig = 0x00000591, .name = "IDT WinChip 3"},
    {.what = "Centaur 5/5", .id = "CentaurHauls", .sig = 0x00000551, .name = "Via x86 Family 5 Model 5 Stepping 1"},
    {.what = "Centaur 6/7", .id = "CentaurHauls", .sig = 0x00000678, .name = "Via x86 Family 6 Model 7 Stepping 8"},
    {.what = "NexGen 5/0", .id = "NexGenDriven", .sig = 0x00000502, .name = "NexGen Nx586"},
    {.what = "NexGen 5/1", .id = "NexGenDriven", .sig = 0x00000512, .name = "NexGen x86 Family 5 Model 1 Stepping 2"},
    {.what = "NexGen 4/0", .id = "NexGenDriven", .sig = 0x00000400, .name = "NexGen x86 Family 4 Model 0 Stepping 0"},
    {.what = "UMC 4/1", .id = "UMC UMC UMC ", .sig = 0x00000411, .name = "UMC U5D"},
    {.what = "UMC 4/2", .id = "UMC UMC UMC ", .sig = 0x00000423, .name = "UMC U5D"},
    {.what = "UMC 4/3", .id = "UMC UMC UMC ", .sig = 0x00000433, .name = "UMC x86 Family 4 Model 3 Stepping 3"},
    {.what = "UMC 5/1", .id = "UMC UMC UMC ", .sig = 0x00000511, .name = "UMC x86 Family 5 Model 1 Stepping 1"},
    {.what = "Rise 5/0", .id = "RiseRiseRise", .sig = 0x00000500, .name = "Rise iDragon"},
    {.what = "Rise 5/2", .id = "RiseRiseRise", .sig = 0x00000524, .name = "Rise iDragon II"},
    {.what = "Rise 5/1", .id = "RiseRiseRise", .sig = 0x00000514, .name = "Rise x86 Family 5 Model 1 Stepping 4"},
    {.what = "Rise without leaf 1",
     .id = "RiseRiseRise",
     .sig = 0x00000524,
     .stdMax = 0,
     .name = "Rise x86 Family 0 Model 0 Stepping 0"},
    {.what = "Transmeta 5/4",
     .id = "GenuineTMx86",
     .sig = 0x00000543,
     .name = "Transmeta x86 Family 5 Model 4 Stepping 3"},
    {.what = "Hygon: the generic name under its own prefix",
     .id = "HygonGenuine",
     .sig = 0x00000543,
     .name = "Hygon x86 Family 5 Model 4 Stepping 3"},
    {.what = "unknown vendor",
     .id = "AnUnknownCpu",
     .sig = 0x00000543,
     .name = "Unknown x86 Family 5 Model 4 Stepping 3"},
    {.what = "unknown vendor with a Cyrix signature",
     .id = "cyrixinstead",
     .sig = 0x00000491,
     .name = "Unknown x86 Family 4 Model 9 Stepping 1"},
};

// Family 15 with extended family 1 (0x00100F40) is family 16, so it misses Cyrix's family 4 row.
// Vendor IDs must match exactly: "cyrixinstead" is unknown. With stdMax 0, leaf 1 is not read, and
// family, model and stepping come out as 0.
TEST(ProcessorName, VendorTables) {
  for (const NameCase& c : kTableCases) {
    SCOPED_TRACE(c.what);
    MachineScope machine({MachineOf(c)});
    ExpectName(c, 0);
  }
}

// Each processor of a machine is named from its own leaves.
TEST(ProcessorName, EachProcessorNamedByItself) {
  const NameCase& branded = kBrandCases[0];
  // Index 27 is the "Rise 5/2" row (Rise iDragon II). Inserting rows ahead of it in `kTableCases`
  // changes which case this test uses.
  const NameCase& rise = kTableCases[27];
  // Processor 0 has a brand string and processor 1 has none, so a name carried over between
  // processors would show up as a wrong name or a wrong lookup flag.
  MachineScope machine({MachineOf(branded), MachineOf(rise)});
  ExpectName(branded, 0);
  ExpectName(rise, 1);
}

// Register values of real processors.
struct RealCase {
  const char* what;
  // Leaf number mapped to the EAX, EBX, ECX, EDX values as read from the processor.
  CpuidTable leaves;
  std::string name;
};

// The Samuel case expects NULs inside the brand string to stay while the trailing padding goes.
// The Pentium II and Celeron leaves answer 0x80000000 with a value below 0x80000004, so those
// names come from lookup.
const RealCase kRealCases[] = {
    {"VIA Samuel: NULs inside the brand string stay",
     {{0x00000000u, {0x00000001, 0x746e6543, 0x736c7561, 0x48727561}},
      {0x00000001u, {0x00000660, 0xc1704000, 0xc1705f8c, 0x008031b5}},
      {0x80000000u, {0x80000005, 0xc1704000, 0xc1705f8c, 0x00000010}},
      {0x80000001u, {0x00000660, 0xc1704000, 0xc1705f8c, 0x808031b5}},
      {0x80000002u, {0x20414956, 0x756d6153, 0x00006c65, 0x0000004d}}},
     "VIA Samuel\0\0M"s},
    {"AMD K5 PR100: leaves 0 and 1 only",
     {{0x00000000u, {0x00000001, 0x68747541, 0x444D4163, 0x69746E65}},
      {0x00000001u, {0x00000501, 0x00000000, 0x00000000, 0x000003BF}}},
     "AMD K5"},
    {"Intel Pentium II Dixon: no extended range, 256 KB level 2",
     {{0x00000000u, {0x00000002, 0x756E6547, 0x6C65746E, 0x49656E69}},
      {0x00000001u, {0x0000066A, 0x00000000, 0x00000000, 0x0183F9FF}},
      {0x00000002u, {0x03020101, 0x00000000, 0x00000000, 0x0C040842}},
      {0x80000000u, {0x03020101, 0x00000000, 0x00000000, 0x0C040842}}},
     "Intel Mobile Pentium II"},
    {"Intel Celeron Coppermine: brand index 1",
     {{0x00000000u, {0x00000002, 0x756E6547, 0x6C65746E, 0x49656E69}},
      {0x00000001u, {0x0000068A, 0x00000001, 0x00000000, 0x0383F9FF}},
      {0x00000002u, {0x03020101, 0x00000000, 0x00000000, 0x0C040841}},
      {0x80000000u, {0x03020101, 0x00000000, 0x00000000, 0x0C040841}}},
     "Intel Celeron"},
    {"Intel Pentium III Katmai: 512 KB level 2, serial number",
     {{0x00000000u, {0x00000003, 0x756E6547, 0x6C65746E, 0x49656E69}},
      {0x00000001u, {0x00000673, 0x00000000, 0x00000000, 0x0387FBFF}},
      {0x00000002u, {0x03020101, 0x00000000, 0x00000000, 0x0C040843}},
      {0x00000003u, {0x00000000, 0x00000000, 0x4CECC782, 0x00006778}}},
     "Intel Pentium III"},
};

// Only the text is compared: these rows carry no `UsesLookup` expectation.
TEST(ProcessorName, RealProcessors) {
  for (const RealCase& c : kRealCases) {
    SCOPED_TRACE(c.what);
    MachineScope machine({c.leaves});
    EXPECT_EQ(KelCpuInstance().Processor(0)->Name()->AsText(), c.name);
  }
}

}  // namespace
