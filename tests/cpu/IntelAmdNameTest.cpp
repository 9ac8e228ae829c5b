/*
 * Checks the names the library gives Intel and AMD processors that report no brand string. Each
 * case builds a simulated CPUID table, installs it with MachineScope and reads processor 0's name
 * as text. For Intel, the low byte of leaf 1 EBX (the brand index) is tried first, then the
 * family/model table, and last a generic "x86 Family F Model M Stepping S" text. Family 6 cases
 * add a leaf-2 cache descriptor and the serial-number bit, since those settle which part it is.
 * AMD cases also check that the name came from the lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "cpu/IntelProcessorLookup.h"
#include "cpu/KelCpu.h"
#include "cpu/ProcessorContext.h"
#include "cpu/ProcessorName.h"
#include "support/Machines.h"

using namespace kelcpu;
using namespace zelvo::testing;

namespace {

// A processor without a brand string: leaf 1 carries the signature and, in EBX, the brand index.
struct NameCase {
  const char* what;
  // Leaf 1 EAX. Some brand indexes compare this whole value, so extended-model or type bits change
  // the result: with index 8, only 0x00000F12 gives "Intel Pentium 4", while 0x00001632 does not.
  uint32_t sig;
  // Leaf 1 EBX. Only its low byte is the brand index, so 0x00FF0100 reads as index 0 and falls
  // through to the generic name.
  uint32_t ebx1;
  const char* name;
};

// Fills only leaves 0 and 1, with ECX and EDX of leaf 1 zero, so no feature bits or cache leaves
// can sway the name. VendorLeaf's first argument matches the highest leaf filled here;
// Family6Clues passes 2 because it also fills leaf 2.
CpuidTable Machine(std::string_view id, const NameCase& c) {
  CpuidTable t;
  t[0] = VendorLeaf(1, id);
  t[1] = {c.sig, c.ebx1, 0, 0};
  return t;
}

// The text is taken while MachineScope is alive, so the simulated table is still installed when
// the name is read.
std::string IntelName(const NameCase& c) {
  MachineScope machine({Machine("GenuineIntel", c)});
  return KelCpuInstance().Processor(0)->Name()->AsText();
}

// Index 3 shows the signature mattering: 0x6B1 gives Celeron, 0x6B4 gives Pentium III Xeon.
const NameCase kIntelCases[] = {
    // The brand index first; some indexes look at the whole signature.
    {"b1", 0x00000683, 0x01, "Intel Celeron"},
    {"b2", 0x00000683, 0x02, "Intel Pentium III"},
    {"b3, 0x6B1", 0x000006B1, 0x03, "Intel Celeron"},
    {"b3, 0x6B4", 0x000006B4, 0x03, "Intel Pentium III Xeon"},
    {"b4", 0x00000683, 0x04, "Intel Pentium III"},
    {"b6", 0x00000683, 0x06, "Intel Mobile Pentium III"},
    {"b7", 0x00000683, 0x07, "Intel Mobile Celeron"},
    {"b8, 0xF12", 0x00000F12, 0x08, "Intel Pentium 4"},
    {"b8, 0xF13", 0x00000F13, 0x08, "Intel Geniune Processor"},
    {"b8, 0xF24", 0x00000F24, 0x08, "Intel Geniune Processor"},
    {"b8, extended model bits count", 0x000106A5, 0x08, "Intel Geniune Processor"},
    {"b8, type bits count", 0x00001632, 0x08, "Intel Geniune Processor"},
    {"b9, 0xF12", 0x00000F12, 0x09, "Intel Pentium 4"},
    {"b9, 0xF13", 0x00000F13, 0x09, "Intel Geniune Processor"},
    {"b10", 0x00000683, 0x0A, "Intel Celeron"},
    {"b11, 0xF12", 0x00000F12, 0x0B, "Intel Xeon MP"},
    {"b11, 0xF13", 0x00000F13, 0x0B, "Intel Xeon"},
    {"b12", 0x00000F12, 0x0C, "Intel Xeon MP"},
    {"b14, 0xF12", 0x00000F12, 0x0E, "Intel Xeon"},
    {"b14, 0xF13", 0x00000F13, 0x0E, "Intel Mobile Pentium 4"},
    {"b15", 0x00000F13, 0x0F, "Intel Mobile Celeron"},
    {"only the low byte of EBX", 0x00000F13, 0x00FF0100, "Intel x86 Family 15 Model 1 Stepping 3"},

    // Brand indexes without a name leave it to the family/model table.
    {"b0", 0x00000543, 0x00, "Intel Pentium MMX"},
    {"b5", 0x00000543, 0x05, "Intel Pentium MMX"},
    {"b13", 0x00000543, 0x0D, "Intel Pentium MMX"},
    {"b16", 0x00000543, 0x10, "Intel Pentium MMX"},
    {"b255", 0x00000543, 0xFF, "Intel Pentium MMX"},

    {"4/4", 0x00000442, 0, "Intel 80486SX"},
    {"4/7", 0x00000470, 0, "Intel 80486DX2"},
    {"4/8", 0x00000480, 0, "Intel 80486DX4"},
    {"4/5", 0x00000451, 0, "Intel x86 Family 4 Model 5 Stepping 1"},
    {"5/0", 0x00000500, 0, "Intel Pentium"},
    {"5/1", 0x00000513, 0, "Intel Pentium"},
    {"5/2", 0x0000052C, 0, "Intel Pentium"},
    {"5/3", 0x00001531, 0, "Intel Pentium Overdrive"},
    {"5/7", 0x00000570, 0, "Intel Pentium"},
    {"5/8", 0x00000581, 0, "Intel x86 Family 5 Model 8 Stepping 1"},
    {"6/0", 0x00000600, 0, "Intel Pentium Pro"},
    {"6/1", 0x00000619, 0, "Intel Pentium Pro"},
    {"6/2", 0x00000621, 0, "Intel x86 Family 6 Model 2 Stepping 1"},
    {"6/3 type 1", 0x00001632, 0, "Intel Pentium II Overdrive"},
    {"6/3 type 0", 0x00000633, 0, "Intel Pentium II"},
    {"6/3 type 2", 0x00002633, 0, "Intel Pentium II"},
    {"6/4", 0x00000640, 0, "Intel x86 Family 6 Model 4 Stepping 0"},
    {"6/8", 0x00000683, 0, "Intel x86 Family 6 Model 8 Stepping 3"},
    {"6/15", 0x000006F6, 0, "Intel x86 Family 6 Model 15 Stepping 6"},
    {"6/16 by the extended model", 0x000106F1, 0, "Intel x86 Family 6 Model 16 Stepping 1"},
    {"15/2", 0x00000F29, 0, "Intel x86 Family 15 Model 2 Stepping 9"},
    {"7/0", 0x00000700, 0, "Intel x86 Family 7 Model 0 Stepping 0"},
};

TEST(IntelName, BrandIndexThenFamilyAndModel) {
  for (const NameCase& c : kIntelCases) {
    // Labels any failure with the case, because one test walks every row.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IntelName(c), c.name);
  }
}

// Calls the lookup directly for the indexes that have no name (0, 5, 13, 16). They must yield "",
// which is what lets the full name above fall back to "Intel Pentium MMX" from family 5 model 4.
TEST(IntelName, NameFromBrandIndexIsEmptyWithoutAName) {
  for (uint32_t b : {0u, 5u, 13u, 16u}) {
    SCOPED_TRACE(b);
    MachineScope machine({Machine("GenuineIntel", {"", 0x00000543, b, ""})});
    EXPECT_EQ(TIntelProcessorLookup(ProcessorContextOf(0)).NameFromBrandIndex(), "");
  }
}

// Family 6 tells parts apart by the level-2 cache (leaf-2 descriptor), the processor type and the
// serial-number feature.
struct Family6Case {
  const char* what;
  uint32_t sig;
  // Written as the low byte of leaf 2 EDX.
  uint8_t level2;  // descriptor: 0x41 128 KB, 0x42 256 KB, 0x43 512 KB, 0x44 1 MB, 0x45 2 MB; 0 none
  // Sets bit 18 of leaf 1 EDX.
  bool serialNumber;
  const char* name;
  // Stays 0 in every row but the last, so no brand index competes with the cache clue.
  uint32_t ebx1 = 0;
};

// For 6/5, no level 2 gives Celeron, up to 512 KB gives Pentium II, and 1 MB or more gives Pentium
// II Xeon. Model 8 ignores these clues and takes the generic name. The last row shows brand index
// 2 winning over the cache.
const Family6Case kFamily6Cases[] = {
    {"6/5, no level 2", 0x00000652, 0, false, "Intel Celeron"},
    {"6/5, 128 KB", 0x00000652, 0x41, false, "Intel Pentium II"},
    {"6/5, 512 KB", 0x00000652, 0x43, false, "Intel Pentium II"},
    {"6/5, 1 MB", 0x00000652, 0x44, false, "Intel Pentium II Xeon"},
    {"6/5, 2 MB", 0x00000652, 0x45, false, "Intel Pentium II Xeon"},
    {"6/6, 128 KB", 0x0000066A, 0x41, false, "Intel Mobile Pentium II"},
    {"6/6, 128 KB and serial number", 0x0000066A, 0x41, true, "Intel Mobile Pentium II"},
    {"6/6, 256 KB", 0x0000066A, 0x42, false, "Intel Mobile Pentium II"},
    {"6/6, no level 2, serial number", 0x0000066A, 0, true, "Intel Mobile Celeron"},
    {"6/6, no level 2", 0x0000066A, 0, false, "Intel Celeron"},
    {"6/7, no level 2", 0x00000673, 0, false, "Intel Pentium III"},
    {"6/7, 512 KB", 0x00000673, 0x43, true, "Intel Pentium III"},
    {"6/7, 1 MB", 0x00000673, 0x44, false, "Intel Pentium III Xeon"},
    {"6/7, 2 MB", 0x00000673, 0x45, false, "Intel Pentium III Xeon"},
    {"6/3 type 1, 512 KB", 0x00001632, 0x43, false, "Intel Pentium II Overdrive"},
    {"6/3 type 0, 2 MB", 0x00000632, 0x45, false, "Intel Pentium II"},
    {"6/8, 256 KB", 0x00000683, 0x42, true, "Intel x86 Family 6 Model 8 Stepping 3"},
    {"brand index before the cache", 0x00000652, 0, false, "Intel Pentium III", 0x02},
};

TEST(IntelName, Family6Clues) {
  for (const Family6Case& c : kFamily6Cases) {
    SCOPED_TRACE(c.what);
    CpuidTable t;
    t[0] = VendorLeaf(2, "GenuineIntel");
    t[1] = {c.sig, c.ebx1, 0, c.serialNumber ? 1u << 18 : 0u};
    // EAX's low byte 1 is the count of leaf-2 calls needed. The single descriptor sits in EDX, and
    // the other registers hold none.
    t[2] = {0x00000001, 0, 0, c.level2};
    MachineScope machine({t});
    EXPECT_EQ(KelCpuInstance().Processor(0)->Name()->AsText(), c.name);
  }
}

// AMD names come from family and model alone. 15/5 keeps the generic name despite brand index
// 0x0A, and 16/2 is reached through the extended family bits.
const NameCase kAmdCases[] = {
    {"4/3", 0x00000435, 0, "AMD AM486DX2"},
    {"4/4", 0x00000444, 0, "AMD x86 Family 4 Model 4 Stepping 4"},
    {"4/7", 0x00000470, 0, "AMD AM486DX2"},
    {"4/8", 0x00000480, 0, "AMD AM486DX2"},
    {"4/9", 0x00000490, 0, "AMD AM486DX2"},
    {"4/14", 0x000004E4, 0, "AMD AM5x86"},
    {"4/15", 0x000004F4, 0, "AMD AM5x86"},
    {"4/16 by the extended model", 0x000104F4, 0, "AMD x86 Family 4 Model 16 Stepping 4"},
    {"5/0", 0x00000500, 0, "AMD K5"},
    {"5/1", 0x00000511, 0, "AMD K5"},
    {"5/2", 0x00000524, 0, "AMD K5"},
    {"5/3", 0x00000530, 0, "AMD K5"},
    {"5/4", 0x00000540, 0, "AMD x86 Family 5 Model 4 Stepping 0"},
    {"5/5", 0x00000550, 0, "AMD x86 Family 5 Model 5 Stepping 0"},
    {"5/6", 0x00000562, 0, "AMD K6"},
    {"5/7", 0x00000570, 0, "AMD K6"},
    {"5/8", 0x0000058C, 0, "AMD K6 2"},
    {"5/9", 0x00000591, 0, "AMD K6 III"},
    {"5/10", 0x000005A0, 0, "AMD x86 Family 5 Model 10 Stepping 0"},
    {"5/12", 0x000005C0, 0, "AMD x86 Family 5 Model 12 Stepping 0"},
    {"5/13", 0x000005D0, 0, "AMD K6 III"},
    {"5/14", 0x000005E0, 0, "AMD x86 Family 5 Model 14 Stepping 0"},
    {"6/4", 0x00000642, 0, "AMD x86 Family 6 Model 4 Stepping 2"},
    {"15/5 with a brand index", 0x00000F51, 0x0A, "AMD x86 Family 15 Model 5 Stepping 1"},
    {"16/2", 0x00100F22, 0, "AMD x86 Family 16 Model 2 Stepping 2"},
};

TEST(AmdName, FamilyAndModel) {
  for (const NameCase& c : kAmdCases) {
    SCOPED_TRACE(c.what);
    MachineScope machine({Machine("AuthenticAMD", c)});
    Ref<IProcessorName> name = KelCpuInstance().Processor(0)->Name();
    // Holds for every row, generic fallbacks included, so a name built from the signature still
    // counts as a lookup.
    EXPECT_TRUE(name->UsesLookup()->Value());
    EXPECT_EQ(name->AsText(), c.name);
  }
}

}  // namespace
