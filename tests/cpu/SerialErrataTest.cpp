/*
 * Tests the processor-serial texts and an AMD erratum flag that the kelcpu facade reports for
 * simulated CPUID tables. Each case builds a table with Processor(). MachineScope installs it for
 * the rest of its block, and the test then queries KelCpuInstance().Processor(n). The serial text
 * is built from leaf 3 in the order EAX, EDX, ECX, each split into 4-digit groups, and on
 * Transmeta from EBX alone. The erratum flag is decoded from the leaf 1 signature together with
 * the vendor.
 */
#include <gtest/gtest.h>

#include "cpu/KelCpu.h"
#include "cpu/ProcessorErrata.h"
#include "cpu/ProcessorSerial.h"
#include "support/Machines.h"

using namespace kelcpu;
using zelvo::testing::CpuidRegisters;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::VendorLeaf;

namespace {

// Bit 18 of leaf 1 EDX; Available() follows this bit alone, and the texts do not depend on it.
constexpr uint32_t kSerialFeature = 1u << 18;  // leaf 1 EDX

// Leaf 3 is always written, even when maxLeaf is below 3, so the cases can check that the library
// ignores a leaf past the reported maximum and reads it as zeros. The signature goes into leaf 1
// EAX and the feature flags into leaf 1 EDX.
CpuidTable Processor(std::string_view vendor, uint32_t signature, uint32_t maxLeaf = 3, CpuidRegisters leaf3 = {},
                     uint32_t leaf1Edx = kSerialFeature) {
  CpuidTable t;
  t[0] = VendorLeaf(maxLeaf, vendor);
  t[1] = {signature, 0, 0, leaf1Edx};
  t[3] = leaf3;
  return t;
}

// One row per vendor and leaf 3 layout. text is the grouped form, and digits is the same value
// without separators.
struct SerialCase {
  const char* name;
  std::string_view vendor;
  uint32_t maxLeaf;
  CpuidRegisters leaf3;  // EAX, EBX, ECX, EDX
  const char* text;
  const char* digits;
};

TEST(ProcessorSerial, TextsFromLeaf3) {
  const SerialCase cases[] = {
      {"EAX, EDX, ECX in that order",
       "GenuineIntel",
       3,
       {0, 0, 0x9ABCDEF0, 0x12345678},
       "0000-0000-1234-5678-9ABC-DEF0",
       "00000000123456789ABCDEF0"},
      {"Transmeta keeps EBX alone",
       "GenuineTMx86",
       3,
       {0, 0x0012ABCD, 0x9ABCDEF0, 0x12345678},
       "0012-ABCD",
       "0012ABCD"},
      {"upper-case digits",
       "GenuineIntel",
       3,
       {0xABCDEF01, 0, 0, 0},
       "ABCD-EF01-0000-0000-0000-0000",
       "ABCDEF010000000000000000"},
      {"any other vendor reads like Intel",
       "AuthenticAMD",
       3,
       {0x11112222, 0x33334444, 0x55556666, 0x77778888},
       "1111-2222-7777-8888-5555-6666",
       "111122227777888855556666"},
      {"no leaf 3",
       "GenuineIntel",
       2,
       {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
       "0000-0000-0000-0000-0000-0000",
       "000000000000000000000000"},
      {"no leaf 3 on Transmeta", "GenuineTMx86", 2, {0, 0x0012ABCD, 0, 0}, "0000-0000", "00000000"},
  };
  for (const SerialCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each iteration installs a fresh one-processor machine, so a case never sees the table of the
    // one before.
    MachineScope machine({Processor(c.vendor, 0x00000673, c.maxLeaf, c.leaf3)});
    Ref<IProcessorSerial> serial = KelCpuInstance().Processor(0)->Serial();
    EXPECT_EQ(serial->AsText(), c.text);
    EXPECT_EQ(serial->AsDigits(), c.digits);
  }
}

// The serial text is still assembled from leaf 3 when the feature bit is clear; only Available()
// changes with the bit.
TEST(ProcessorSerial, AvailableFollowsTheFeatureWhileTheTextIsStillBuilt) {
  const CpuidRegisters leaf3{0, 0, 0x9ABCDEF0, 0x12345678};
  for (bool feature : {false, true}) {
    SCOPED_TRACE(feature);
    MachineScope machine({Processor("GenuineIntel", 0x00000673, 3, leaf3, feature ? kSerialFeature : 0)});
    Ref<IProcessorSerial> serial = KelCpuInstance().Processor(0)->Serial();
    EXPECT_EQ(serial->Available()->Value(), feature);
    EXPECT_EQ(serial->AsText(), "0000-0000-1234-5678-9ABC-DEF0");
  }
}

// Processor 1 is queried before processor 0, so a wrong answer here would show that one
// processor's leaves or feature bit leaked into the other.
TEST(ProcessorSerial, ReadsTheProcessorItWasAskedFor) {
  MachineScope machine({Processor("GenuineIntel", 0x00000673, 3, {0, 0, 0, 0x11111111}, 0),
                        Processor("GenuineTMx86", 0x00000543, 3, {0, 0x0012ABCD, 0, 0})});
  Ref<IProcessorSerial> second = KelCpuInstance().Processor(1)->Serial();
  EXPECT_EQ(second->AsText(), "0012-ABCD");
  EXPECT_TRUE(second->Available()->Value());
  Ref<IProcessorSerial> first = KelCpuInstance().Processor(0)->Serial();
  EXPECT_EQ(first->AsText(), "0000-0000-1111-1111-0000-0000");
  EXPECT_FALSE(first->Available()->Value());
}

struct ErratumCase {
  std::string_view vendor;
  uint32_t signature;
  bool affected;
};

// For example, 0x630 decodes to family 6, model 3, stepping 0 and is affected. 0x1630 only adds
// type 1 in bits 12-13. 0x10630 adds extended model 1, which is ignored because the model bits are
// 3, not 15. Intel and Transmeta with the same signature are never affected.
TEST(ProcessorErrata, AmdFamily6Model3Stepping0) {
  const ErratumCase cases[] = {
      {"AuthenticAMD", 0x00000630, true},  {"AuthenticAMD", 0x00001630, true},  // the processor type does not count
      {"AuthenticAMD", 0x00000631, false}, {"AuthenticAMD", 0x00000640, false},
      {"AuthenticAMD", 0x00000530, false}, {"AuthenticAMD", 0x00000F30, false},  // family 15
      {"AuthenticAMD", 0x00010630, true},  // the extended model counts only when the model bits are 15
      {"GenuineIntel", 0x00000630, false}, {"GenuineTMx86", 0x00000630, false},
  };
  for (const ErratumCase& c : cases) {
    // The signature is printed in hex so that a failure names it as it appears in the table.
    SCOPED_TRACE(testing::Message() << c.vendor << " " << std::hex << c.signature);
    MachineScope machine({Processor(c.vendor, c.signature)});
    EXPECT_EQ(KelCpuInstance().Processor(0)->Errata()->AmdFamily6Model3Stepping0()->Value(), c.affected);
  }
}

TEST(ProcessorErrata, ThisMachineDividesCorrectly) {
  // thisMachine is kept alive for the whole test, so the query runs while it is in scope.
  const zelvo::testing::ThisMachinesProcessors thisMachine;
  EXPECT_FALSE(KelCpuInstance().Processor(0)->Errata()->FdivBug()->Value());
}

}  // namespace
