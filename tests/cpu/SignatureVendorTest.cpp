/*
 * Tests vendor identification and signature decoding through the kelcpu facade. Each SignatureCase
 * describes one processor and the answers expected for it. MachineOf turns a case into a CPUID
 * table, and ExpectSignature checks every vendor and signature field of one processor index
 * against the case. kCases is run one case at a time and again as part of a two-processor machine.
 * Further tests compare DisplayFamily and DisplayModel with reference dumps of real processors and
 * with hand-built signatures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cpu/KelCpu.h"
#include "cpu/ProcessorSignature.h"
#include "cpu/ProcessorVendor.h"
#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"
#include "support/ReferenceDumps.h"

using namespace kelcpu;
using namespace zelvo::testing;

namespace {

using namespace std::string_literals;

// One processor: leaf 0 with `id` (none when `hasLeaf0` is false), leaf 1 with `sig` and
// `ebx1`, and leaf 0x80000001 with `extEbx`.
struct SignatureCase {
  // Label used in the trace when a case fails.
  const char* what;
  // The 12-character vendor string, held as std::string so that it can carry embedded NULs.
  std::string id;
  bool hasLeaf0 = true;
  // Written as the maximum standard leaf in leaf 0. With 0, leaf 1 counts as absent, so every
  // signature field reads 0 even though sig is still written.
  uint32_t stdMax = 1;
  uint32_t sig = 0;
  // Leaf 1 EBX; its low byte is the brand index, so 0x103 gives brand 3.
  uint32_t ebx1 = 0;
  // Written to leaf 0x80000000 EAX; 0x80000000 itself hides leaf 0x80000001 from the library.
  uint32_t extMax = 0x80000001u;
  uint32_t extEbx = 0;
  // Expected
  uint8_t index = 1;
  const char* company = "Unknown Vendor";
  uint8_t featureStyle = 0;
  uint8_t cacheStyle = 0;
  uint32_t type = 0, family = 0;
  bool familyExtended = false;
  uint32_t model = 0;
  bool modelExtended = false;
  uint32_t stepping = 0, brand = 0;
};

// Leaf 1 and leaf 0x80000001 are written whatever the maxima say. This lets a case prove that the
// library honours stdMax and extMax rather than the table's contents.
CpuidTable MachineOf(const SignatureCase& c) {
  CpuidTable t;
  if (c.hasLeaf0) t[0] = VendorLeaf(c.stdMax, c.id);
  t[1] = {c.sig, c.ebx1, 0, 0};
  t[0x80000000u] = {c.extMax, 0, 0, 0};
  t[0x80000001u] = {0, c.extEbx, 0, 0};
  return t;
}

void ExpectSignature(const SignatureCase& c, ProcessorIndex p) {
  Ref<IProcessorVendor> vendor = KelCpuInstance().Processor(p)->Vendor();
  EXPECT_EQ(vendor->Index(), c.index);
  // An unknown vendor (row 1) reports the row's own id "BadCpuVendor" instead of the raw string it
  // read.
  EXPECT_EQ(vendor->VendorId(), c.index == 1 ? "BadCpuVendor"s : c.id);
  EXPECT_EQ(vendor->CompanyName(), c.company);
  EXPECT_EQ(vendor->FeatureStyle(), c.featureStyle);
  EXPECT_EQ(vendor->CacheStyle(), c.cacheStyle);

  Ref<IProcessorSignature> s = KelCpuInstance().Processor(p)->Signature();
  EXPECT_EQ(s->CpuType()->Number()->Value(), c.type);
  EXPECT_EQ(s->Family()->Number()->Value(), c.family);
  EXPECT_EQ(s->Family()->IsExtended()->Value(), c.familyExtended);
  EXPECT_EQ(s->Model()->Number()->Value(), c.model);
  EXPECT_EQ(s->Model()->IsExtended()->Value(), c.modelExtended);
  EXPECT_EQ(s->Stepping()->Number()->Value(), c.stepping);
  // Stepping and brand index are never reported as extended, even when the signature has every bit
  // set.
  EXPECT_FALSE(s->Stepping()->IsExtended()->Value());
  EXPECT_EQ(s->BrandId()->Number()->Value(), c.brand);
  EXPECT_FALSE(s->BrandId()->IsExtended()->Value());
  // The raw signature is 0 whenever leaf 1 is out of range.
  EXPECT_EQ(s->RawSignature()->Value(), c.stdMax >= 1 ? c.sig : 0u);
  // For the first case this reads "x86 Family 15 Model 2 Stepping 9".
  EXPECT_EQ(s->AsText(), "x86 Family " + std::to_string(c.family) + " Model " + std::to_string(c.model) + " Stepping " +
                             std::to_string(c.stepping));
}

// Worked decodes: 0x00100F22 has family bits F and extended family 1, giving 15+1=16. 0x000106F1
// has model bits F and extended model 1, giving 15+1=16 rather than 0x1F. 0x000106A5 ignores its
// extended model because the model bits are A. 0xFFFFFFFF gives family 15+255=270, model 15+15=30,
// type 3 and stepping 15. familyExtended is set whenever the family bits are 15, even with no
// extended bits, as in 0x00000F29.
const SignatureCase kCases[] = {
    // Extended family and model bits count only behind a field of 15, and add to 15 unshifted.
    {.what = "family 15 without extension",
     .id = "GenuineIntel",
     .sig = 0x00000F29,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 2,
     .stepping = 9},
    {.what = "extended family",
     .id = "AuthenticAMD",
     .sig = 0x00100F22,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 16,
     .familyExtended = true,
     .model = 2,
     .stepping = 2},
    {.what = "model 15 without extension",
     .id = "GenuineIntel",
     .sig = 0x000006FD,
     .ebx1 = 0x00000103,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .family = 6,
     .model = 15,
     .modelExtended = true,
     .stepping = 13,
     .brand = 3},
    {.what = "extended model ignored below 15",
     .id = "GenuineIntel",
     .sig = 0x000106A5,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .family = 6,
     .model = 10,
     .stepping = 5},
    {.what = "extended model added unshifted",
     .id = "GenuineIntel",
     .sig = 0x000106F1,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .family = 6,
     .model = 16,
     .modelExtended = true,
     .stepping = 1},
    {.what = "processor type",
     .id = "GenuineIntel",
     .sig = 0x00001632,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .type = 1,
     .family = 6,
     .model = 3,
     .stepping = 2},
    {.what = "every extended bit set",
     .id = "GenuineIntel",
     .sig = 0xFFFFFFFF,
     .ebx1 = 0xFFFFFF07,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .type = 3,
     .family = 270,
     .familyExtended = true,
     .model = 30,
     .modelExtended = true,
     .stepping = 15,
     .brand = 7},

    // Vendor ids: exact, case-sensitive, whole strings.
    {.what = "UMC with its trailing blank",
     .id = "UMC UMC UMC ",
     .sig = 0x00000412,
     .index = 7,
     .company = "United Microelectronics Corp",
     .family = 4,
     .model = 1,
     .stepping = 2},
    {.what = "UMC without the trailing blank",
     .id = "UMC UMC UMC\0"s,
     .sig = 0x00000412,
     .family = 4,
     .model = 1,
     .stepping = 2},
    {.what = "lower case",
     .id = "genuineintel",
     .sig = 0x00000F29,
     .family = 15,
     .familyExtended = true,
     .model = 2,
     .stepping = 9},
    {.what = "upper case",
     .id = "GENUINEINTEL",
     .sig = 0x00000F29,
     .family = 15,
     .familyExtended = true,
     .model = 2,
     .stepping = 9},
    {.what = "Hygon, after the nine, with AMD's styles",
     .id = "HygonGenuine",
     .sig = 0x00900F02,
     .index = 10,
     .company = "Chengdu Haiguang IC Design",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 24,
     .familyExtended = true,
     .stepping = 2},
    {.what = "Zhaoxin, after Hygon, with Centaur's styles",
     .id = "  Shanghai  ",
     .sig = 0x000006F1,
     .index = 11,
     .company = "Shanghai Zhaoxin Semiconductor",
     .cacheStyle = 1,
     .family = 6,
     .model = 15,
     .modelExtended = true,
     .stepping = 1},
    {.what = "id not in the table",
     .id = "AnUnknownCpu",
     .sig = 0x00900F02,
     .family = 24,
     .familyExtended = true,
     .stepping = 2},
    {.what = "the unknown row's own id",
     .id = "BadCpuVendor",
     .sig = 0x00000543,
     .family = 5,
     .model = 4,
     .stepping = 3},
    {.what = "Cyrix",
     .id = "CyrixInstead",
     .sig = 0x00000520,
     .index = 4,
     .company = "Via Technologies Inc",
     .featureStyle = 3,
     .cacheStyle = 2,
     .family = 5,
     .model = 2},
    {.what = "Centaur",
     .id = "CentaurHauls",
     .sig = 0x00000585,
     .index = 5,
     .company = "Via Technologies Inc",
     .cacheStyle = 1,
     .family = 5,
     .model = 8,
     .stepping = 5},
    {.what = "NexGen", .id = "NexGenDriven", .sig = 0x00000500, .index = 6, .company = "NexGen Inc", .family = 5},
    {.what = "Rise",
     .id = "RiseRiseRise",
     .sig = 0x00000520,
     .index = 8,
     .company = "Rise Technology",
     .family = 5,
     .model = 2},
    {.what = "Transmeta",
     .id = "GenuineTMx86",
     .sig = 0x00000543,
     .index = 9,
     .company = "Transmeta",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 5,
     .model = 4,
     .stepping = 3},

    // Missing leaves read as zeros.
    {.what = "no leaf 0: twelve NULs",
     .id = std::string(12, '\0'),
     .hasLeaf0 = false,
     .stdMax = 0,
     .sig = 0x00000543},  // without leaf 0 the standard maximum is 0, so leaf 1 is absent too,
    {.what = "no leaf 1",
     .id = "GenuineIntel",
     .stdMax = 0,
     .sig = 0x00000F29,
     .ebx1 = 0x00000103,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1},

    // Brand index: AMD family 15 from model 5 on takes leaf 0x80000001 when leaf-1 EBX is 0.
    {.what = "AMD F15 M5, EBX 0",
     .id = "AuthenticAMD",
     .sig = 0x00000F51,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 5,
     .stepping = 1,
     .brand = 0x12345678},
    {.what = "AMD F15 M5, EBX set",
     .id = "AuthenticAMD",
     .sig = 0x00000F51,
     .ebx1 = 0x00010800,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 5,
     .stepping = 1,
     .brand = 0},
    {.what = "AMD F15 M5, no leaf 0x80000001",
     .id = "AuthenticAMD",
     .sig = 0x00000F51,
     .extMax = 0x80000000u,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 5,
     .stepping = 1,
     .brand = 0},
    {.what = "AMD F15 M4",
     .id = "AuthenticAMD",
     .sig = 0x00000F41,
     .ebx1 = 0x00000105,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 4,
     .stepping = 1,
     .brand = 5},
    {.what = "AMD F15 M4, EBX 0",
     .id = "AuthenticAMD",
     .sig = 0x00000F41,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 4,
     .stepping = 1,
     .brand = 0},
    {.what = "AMD F16 M5, EBX 0",
     .id = "AuthenticAMD",
     .sig = 0x00100F51,
     .extEbx = 0x12345678,
     .index = 3,
     .company = "Advanced Micro Devices",
     .featureStyle = 2,
     .cacheStyle = 1,
     .family = 16,
     .familyExtended = true,
     .model = 5,
     .stepping = 1,
     .brand = 0},
    {.what = "Intel F15 M5, EBX 0",
     .id = "GenuineIntel",
     .sig = 0x00000F51,
     .extEbx = 0x12345678,
     .index = 2,
     .company = "Intel Corporation",
     .featureStyle = 1,
     .family = 15,
     .familyExtended = true,
     .model = 5,
     .stepping = 1,
     .brand = 0},
};

// Each case is decoded alone as processor 0 of a one-processor machine.
TEST(SignatureAndVendor, DecodesEveryCase) {
  for (const SignatureCase& c : kCases) {
    SCOPED_TRACE(c.what);
    MachineScope machine({MachineOf(c)});
    ExpectSignature(c, 0);
  }
}

// Each processor answers for itself, the brand index's vendor test included.
TEST(SignatureAndVendor, EachProcessorAnswersForItself) {
  // kCases[0] is processor 0 and each of the two other cases is processor 1, so both must decode
  // exactly as they do alone.
  const SignatureCase& intel = kCases[0];
  for (const SignatureCase& amd : {kCases[20], kCases[21]}) {
    SCOPED_TRACE(amd.what);
    MachineScope machine({MachineOf(intel), MachineOf(amd)});
    ExpectSignature(intel, 0);
    ExpectSignature(amd, 1);
  }
}

// Built directly from a raw value and a field kind. Kinds 5 and 255 decode to 0 and not extended
// even when every bit of the value is set.
TEST(SignatureAndVendor, FieldKindOutsideTheTableIsZero) {
  for (uint8_t field : {uint8_t{5}, uint8_t{255}}) {
    Ref<ICpuSignatureInformation> s = Make<ICpuSignatureInformation, TCpuSignatureInformation>(0xFFFFFFFFu, field);
    EXPECT_EQ(s->Number()->Value(), 0u);
    EXPECT_FALSE(s->IsExtended()->Value());
  }
}

// The family and model as the manuals and lscpu number them, beside the library's own model rule,
// from the reference dumps of real processors.
TEST(DisplayFamilyAndModel, AsTheManualsNumberThemOnRealProcessors) {
  // DisplayModel joins the extended model above the model bits. The library's Model keeps its own
  // rule of adding the extended model only when the model bits are 15. For the 13900K, 0xB7 (183)
  // is the display model while Model gives 7. For the Athlon 64, 0x2C against 12.
  const struct {
    const char* dump;
    uint32_t displayFamily, displayModel, model;
  } cases[] = {
      {"13th-gen-intel-core-i9-13900k.txt", 6, 0xB7, 7},  // Raptor Lake: 183
      {"intel-core-ultra-5-125h.txt", 6, 0xAA, 10},
      {"intel-pentium-gold-g5400-cpu.txt", 6, 0x9E, 14},
      {"intel-core-i7-5775c-cpu.txt", 6, 0x47, 7},
      {"intel-pentium-4-cpu-2.80ghz.txt", 15, 2, 2},
      {"intel-celeron-cpu-1.70ghz.txt", 15, 1, 1},
      {"intel-core-duo-cpu-t2600.txt", 6, 14, 14},
      {"intel-pentium-ii-dixon.txt", 6, 6, 6},
      {"via-quadcore-l4700.txt", 6, 15, 15},
      {"amd-ryzen-9-7950x-16-core-processor.txt", 25, 0x61, 1},  // Zen 4
      {"amd-epyc-9654-96-core-processor-dual.txt", 25, 0x11, 1},
      {"amd-ryzen-5-3600-6-core-processor.txt", 23, 0x71, 1},
      {"amd-athlon-64-processor-3000+.txt", 15, 0x2C, 12},
      {"amd-athlon-xp-2200+.txt", 6, 8, 8},
      {"amd-k6-2-chomper.txt", 5, 8, 8},
      {"hygon-c86-7185-32-core-processor.txt", 24, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dump);
    // ReferenceDump loads the named dump, and MachineScope installs every processor in it for this
    // iteration.
    MachineScope machine(zelvo::testing::ReferenceDump(c.dump));
    Ref<IProcessorSignature> s = KelCpuInstance().Processor(0)->Signature();
    EXPECT_EQ(s->DisplayFamily()->Value(), c.displayFamily);
    EXPECT_EQ(s->DisplayModel()->Value(), c.displayModel);
    // On all of these dumps the library's Family already matches the display family.
    EXPECT_EQ(s->Family()->Number()->Value(), c.displayFamily);
    EXPECT_EQ(s->Model()->Number()->Value(), c.model);  // the library's own rule stays
  }
}

// Where the extended model counts: families 6 and 15, but only 15 and up on AMD-like vendors.
TEST(DisplayFamilyAndModel, TheExtendedModelCountsOnlyInItsFamilies) {
  // Worked: 0x00050654 is family 6 with extended model 5 and model 5, so 0x55=85. 0x00010543 is
  // Intel family 5 and keeps model 4. 0x00040F13 on AMD family 15 gives 0x41. 0x00900F11 on Hygon
  // gives family 15+9=24 and model 1. The unknown vendor with 0x000306A9 gets 0x3A, the same as
  // the Intel rule.
  const struct {
    const char* what;
    const char* vendor;
    uint32_t signature, displayFamily, displayModel;
  } cases[] = {
      {"Xeon Scalable (Skylake-SP)", "GenuineIntel", 0x00050654, 6, 85},
      {"Intel family 5 ignores the extended model", "GenuineIntel", 0x00010543, 5, 4},
      {"Intel family 15 takes it", "GenuineIntel", 0x00010F41, 15, 0x14},
      {"AMD family 6 ignores it", "AuthenticAMD", 0x00010681, 6, 8},
      {"AMD family 15 takes it", "AuthenticAMD", 0x00040F13, 15, 0x41},
      {"Hygon family 24 takes it", "HygonGenuine", 0x00900F11, 24, 1},
      {"unknown vendor, family 6", "AnUnknownCpu", 0x000306A9, 6, 0x3A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only leaves 0 and 1 are present, with a standard maximum of 1.
    CpuidTable t;
    t[0] = VendorLeaf(1, c.vendor);
    t[1] = {c.signature, 0, 0, 0};
    MachineScope machine({t});
    Ref<IProcessorSignature> s = KelCpuInstance().Processor(0)->Signature();
    EXPECT_EQ(s->DisplayFamily()->Value(), c.displayFamily);
    EXPECT_EQ(s->DisplayModel()->Value(), c.displayModel);
  }
}

}  // namespace
