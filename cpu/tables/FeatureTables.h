/*
 * Describes every known feature bit and where its register comes from. A set number picks a leaf
 * and register through FeatureSetSource and FeatureRegisterOf, and each TFeatureDetail row ties a
 * bit index in that register to a short name, a description and a style, using a set mask built by
 * FeatureSets and tested by InFeatureSets. A name lookup goes from FeatureNameKey (upper-casing)
 * to FirstFeatureRowNamed (the first matching row) to FirstFeatureSetOf (the lowest set in that
 * row's mask). FixedNameAnswers is a separate list of vendor, family and model cases with an
 * explicit bit for a name.
 */
#pragma once
// Every feature bit the library knows: its set, short name, description and the vendor style it
// belongs to. Style-0 rows apply to every processor; a row of style 2 or 3 applies only to that
// style and replaces a style-0 row for the same bit of the same set. Also the bits a few vendors
// report a feature in, whatever the rows say.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cpu/tables/VendorTable.h"
#include "text/StringTable.h"

namespace kelcpu {

// The feature sets, each one CPUID register. The first four are the old ones (leaf 1 ECX holds
// only three bits there); the others follow with every bit of today's registers.
enum FeatureSet : uint8_t {
  // Value 0 owns bit 0 of every mask, but FirstFeatureSetOf starts its scan at set 1, so that bit
  // never selects a set.
  FeatureSetNone = 0,              // names no set: never exists, no row applies
  FeatureSetStandard = 1,          // leaf 1 EDX
  // Sets 2 and 5 read the same register, and so do sets 3 and 9 (leaf 0x80000001 EDX versus ECX).
  // A bit can therefore have rows in both sets: EST and TM2 appear under set 2 and set 5, and bit
  // 10 is named "CID" in set 2 and "CNXT-ID" in set 5, both with StrId::FeatureCid.
  FeatureSetStandardExtended = 2,  // leaf 1 ECX, three bits
  FeatureSetExtended = 3,          // leaf 0x80000001 EDX
  FeatureSetPowerManagement = 4,   // leaf 0x80000007 EDX
  FeatureSetStandardEcx = 5,       // leaf 1 ECX, every bit
  FeatureSetStructuredEbx = 6,     // leaf 7 subleaf 0 EBX
  FeatureSetStructuredEcx = 7,     // leaf 7 subleaf 0 ECX
  FeatureSetStructuredEdx = 8,     // leaf 7 subleaf 0 EDX
  FeatureSetExtendedEcx = 9,       // leaf 0x80000001 ECX
  // Bounds both the size of FeatureSetSources (checked below) and FirstFeatureSetOf's scan, so a
  // new set must move this alias and add a source row.
  FeatureSetLast = FeatureSetExtendedEcx,
};

// Only these three registers can be chosen; EAX is never a feature set's source.
enum class TFeatureRegister : uint8_t { Ebx, Ecx, Edx };

// Where each set's register comes from; set 0 and anything past the table read like set 1.
struct TFeatureSetSource {
  uint32_t Leaf;  // subleaf 0
  TFeatureRegister Register;
};

// Indexed by set number, so row n is set n's source; row 0 repeats row 1 so that set 0 reads leaf
// 1 EDX.
inline constexpr auto FeatureSetSources = std::to_array<TFeatureSetSource>({
    {0x00000001u, TFeatureRegister::Edx},
    {0x00000001u, TFeatureRegister::Edx},
    {0x00000001u, TFeatureRegister::Ecx},
    {0x80000001u, TFeatureRegister::Edx},
    {0x80000007u, TFeatureRegister::Edx},
    {0x00000001u, TFeatureRegister::Ecx},
    {0x00000007u, TFeatureRegister::Ebx},
    {0x00000007u, TFeatureRegister::Ecx},
    {0x00000007u, TFeatureRegister::Edx},
    {0x80000001u, TFeatureRegister::Ecx},
});
// Fails the build if a set is added to the enum without a matching source row, or a row is added
// without a set.
static_assert(FeatureSetSources.size() == FeatureSetLast + 1, "FeatureSetSources needs one row per set");

// The register a set reads, picked from one execution of its leaf.
constexpr uint32_t FeatureRegisterOf(TFeatureRegister reg, uint32_t ebx, uint32_t ecx, uint32_t edx) {
  // One CPUID result feeds every set that shares a leaf. For example, with set 7 (leaf 7, Ecx) and
  // ebx=1, ecx=2, edx=3, the result is 2; any value other than Ebx or Ecx falls through to edx.
  return reg == TFeatureRegister::Ebx ? ebx : reg == TFeatureRegister::Ecx ? ecx : edx;
}

constexpr TFeatureSetSource FeatureSetSource(uint8_t set) {
  // Out-of-range sets fall back to row 1 rather than indexing past the array. For example, set 12
  // is not below the size of 10, so it reads leaf 1 EDX, and so does set 0 through its own row.
  return FeatureSetSources[set < FeatureSetSources.size() ? set : uint8_t{FeatureSetStandard}];
}

// The row number and bit index that stand for "none".
inline constexpr uint8_t kNoFeature = 255;

// One bit can have several rows, differing by style or by set, as bit 0 does with FPU (style 0,
// sets 1 and 3) and TS (style 2, set 4).
struct TFeatureDetail {
  // Position 0 to 31 inside the register that the row's set reads.
  uint8_t BitIndex;
  std::string_view ShortName;  // fixed text, upper case
  StrId Description;
  uint8_t Style;  // 0, 2 or 3
  // Built with FeatureSets. It needs 16 bits because set numbers reach 9, which an 8-bit mask
  // could not hold.
  uint16_t Sets;  // element n is bit n
};

// Turns set numbers into a mask with bit n for set n. For example, {1, 3} gives 2 | 8 = 10, and
// {9} gives 512. A duplicate number sets the same bit again, and an empty list gives 0.
constexpr uint16_t FeatureSets(std::initializer_list<uint8_t> sets) {
  uint16_t bits = 0;
  for (uint8_t s : sets) bits = static_cast<uint16_t>(bits | (1u << s));
  return bits;
}

// The set <= 15 test keeps the shift inside the 16-bit mask. For example, with sets = 10: set 3
// gives (10 >> 3) & 1 = 1, which is true; set 2 gives (10 >> 2) & 1 = 0, which is false; and set
// 20 is false without shifting.
constexpr bool InFeatureSets(uint16_t sets, uint8_t set) { return set <= 15 && ((sets >> set) & 1u) != 0; }

// The row order matters: the first row of a name decides the set a name search uses, and within a
// style a later row replaces an earlier one for the same bit.
inline constexpr auto FeatureDetails = std::to_array<TFeatureDetail>({
    {0, "FPU", StrId::FeatureFpu, 0, FeatureSets({1, 3})},
    {0, "TS", StrId::FeatureTs, 2, FeatureSets({4})},
    {1, "VME", StrId::FeatureVme, 0, FeatureSets({1, 3})},
    {1, "FID", StrId::FeatureFid, 2, FeatureSets({4})},
    {2, "DE", StrId::FeatureDe, 0, FeatureSets({1, 3})},
    {2, "VID", StrId::FeatureVid, 2, FeatureSets({4})},
    {3, "PSE", StrId::FeaturePse, 0, FeatureSets({1, 3})},
    {3, "TPP", StrId::FeatureTpp, 2, FeatureSets({4})},
    {4, "TSC", StrId::FeatureTsc, 0, FeatureSets({1, 3})},
    {4, "TM", StrId::FeatureTm, 2, FeatureSets({4})},
    {5, "MSR", StrId::FeatureMsr, 0, FeatureSets({1, 3})},
    {5, "STC", StrId::FeatureStc, 2, FeatureSets({4})},
    {6, "PAE", StrId::FeaturePae, 0, FeatureSets({1, 3})},
    {7, "MCE", StrId::FeatureMce, 0, FeatureSets({1, 3})},
    {7, "EST", StrId::FeatureEst, 0, FeatureSets({2})},
    {8, "CX8", StrId::FeatureCx8, 0, FeatureSets({1, 3})},
    {8, "TM2", StrId::FeatureTm2, 0, FeatureSets({2})},
    {9, "APIC", StrId::FeatureApic, 0, FeatureSets({1, 3})},
    {10, "CID", StrId::FeatureCid, 0, FeatureSets({2})},
    {11, "SEP", StrId::FeatureSep, 0, FeatureSets({1, 3})},
    {12, "MTRR", StrId::FeatureMtrr, 0, FeatureSets({1, 3})},
    {13, "PGE", StrId::FeaturePge, 0, FeatureSets({1, 3})},
    {14, "MCA", StrId::FeatureMca, 0, FeatureSets({1, 3})},
    {15, "CMOV", StrId::FeatureCmov, 0, FeatureSets({1, 3})},
    {16, "PAT", StrId::FeaturePat, 0, FeatureSets({1, 3})},
    {17, "PSE36", StrId::FeaturePse36, 0, FeatureSets({1})},
    {18, "PSN", StrId::FeaturePsn, 0, FeatureSets({1})},
    {19, "CLFSH", StrId::FeatureClfsh, 0, FeatureSets({1, 3})},
    {19, "MP", StrId::FeatureMp, 2, FeatureSets({3})},
    {20, "NX", StrId::FeatureNx, 2, FeatureSets({3})},
    {20, "NX", StrId::FeatureNx, 3, FeatureSets({3})},
    {21, "DTES", StrId::FeatureDtes, 0, FeatureSets({1})},
    {22, "ACPI", StrId::FeatureAcpi, 0, FeatureSets({1})},
    {22, "MMX+", StrId::FeatureMmxPlus, 2, FeatureSets({3})},
    {23, "MMX", StrId::FeatureMmx, 0, FeatureSets({1, 3})},
    {24, "FXSR", StrId::FeatureFxsr, 0, FeatureSets({1, 3})},
    {24, "MMX+", StrId::FeatureMmxPlus, 3, FeatureSets({3})},
    {25, "SSE", StrId::FeatureSse, 0, FeatureSets({1})},
    {26, "SSE2", StrId::FeatureSse2, 0, FeatureSets({1})},
    {27, "SS", StrId::FeatureSs, 0, FeatureSets({1})},
    {28, "HTT", StrId::FeatureHtt, 0, FeatureSets({1})},
    {29, "TM", StrId::FeatureTm, 0, FeatureSets({1})},
    {29, "LM", StrId::FeatureLm, 2, FeatureSets({3})},
    {29, "LM", StrId::FeatureLm, 3, FeatureSets({3})},
    {30, "IA-64", StrId::FeatureIa64, 0, FeatureSets({1})},
    {30, "3DNOW+", StrId::FeatureNow3dPlus, 2, FeatureSets({3})},
    {31, "SBF", StrId::FeatureSbf, 0, FeatureSets({1})},
    {31, "3DNOW", StrId::FeatureNow3d, 2, FeatureSets({3})},
    // The sets after the first four: every vendor, one row a bit.
    {0, "SSE3", StrId::FeatureSse3, 0, FeatureSets({5})},
    {1, "PCLMULQDQ", StrId::FeaturePclmulqdq, 0, FeatureSets({5})},
    {2, "DTES64", StrId::FeatureDtes64, 0, FeatureSets({5})},
    {3, "MONITOR", StrId::FeatureMonitor, 0, FeatureSets({5})},
    {4, "DS-CPL", StrId::FeatureDsCpl, 0, FeatureSets({5})},
    {5, "VMX", StrId::FeatureVmx, 0, FeatureSets({5})},
    {6, "SMX", StrId::FeatureSmx, 0, FeatureSets({5})},
    {7, "EST", StrId::FeatureEst, 0, FeatureSets({5})},
    {8, "TM2", StrId::FeatureTm2, 0, FeatureSets({5})},
    {9, "SSSE3", StrId::FeatureSsse3, 0, FeatureSets({5})},
    {10, "CNXT-ID", StrId::FeatureCid, 0, FeatureSets({5})},
    {11, "SDBG", StrId::FeatureSdbg, 0, FeatureSets({5})},
    {12, "FMA", StrId::FeatureFma, 0, FeatureSets({5})},
    {13, "CX16", StrId::FeatureCx16, 0, FeatureSets({5})},
    {14, "XTPR", StrId::FeatureXtpr, 0, FeatureSets({5})},
    {15, "PDCM", StrId::FeaturePdcm, 0, FeatureSets({5})},
    {17, "PCID", StrId::FeaturePcid, 0, FeatureSets({5})},
    {18, "DCA", StrId::FeatureDca, 0, FeatureSets({5})},
    {19, "SSE4.1", StrId::FeatureSse41, 0, FeatureSets({5})},
    {20, "SSE4.2", StrId::FeatureSse42, 0, FeatureSets({5})},
    {21, "X2APIC", StrId::FeatureX2apic, 0, FeatureSets({5})},
    {22, "MOVBE", StrId::FeatureMovbe, 0, FeatureSets({5})},
    {23, "POPCNT", StrId::FeaturePopcnt, 0, FeatureSets({5})},
    {24, "TSC-DEADLINE", StrId::FeatureTscDeadline, 0, FeatureSets({5})},
    {25, "AES", StrId::FeatureAes, 0, FeatureSets({5})},
    {26, "XSAVE", StrId::FeatureXsave, 0, FeatureSets({5})},
    {27, "OSXSAVE", StrId::FeatureOsxsave, 0, FeatureSets({5})},
    {28, "AVX", StrId::FeatureAvx, 0, FeatureSets({5})},
    {29, "F16C", StrId::FeatureF16c, 0, FeatureSets({5})},
    {30, "RDRAND", StrId::FeatureRdrand, 0, FeatureSets({5})},
    {31, "HYPERVISOR", StrId::FeatureHypervisor, 0, FeatureSets({5})},
    {0, "FSGSBASE", StrId::FeatureFsgsbase, 0, FeatureSets({6})},
    {1, "TSC-ADJUST", StrId::FeatureTscAdjust, 0, FeatureSets({6})},
    {2, "SGX", StrId::FeatureSgx, 0, FeatureSets({6})},
    {3, "BMI1", StrId::FeatureBmi1, 0, FeatureSets({6})},
    {4, "HLE", StrId::FeatureHle, 0, FeatureSets({6})},
    {5, "AVX2", StrId::FeatureAvx2, 0, FeatureSets({6})},
    {6, "FDP-EXCPTN-ONLY", StrId::FeatureFdpExcptnOnly, 0, FeatureSets({6})},
    {7, "SMEP", StrId::FeatureSmep, 0, FeatureSets({6})},
    {8, "BMI2", StrId::FeatureBmi2, 0, FeatureSets({6})},
    {9, "ERMS", StrId::FeatureErms, 0, FeatureSets({6})},
    {10, "INVPCID", StrId::FeatureInvpcid, 0, FeatureSets({6})},
    {11, "RTM", StrId::FeatureRtm, 0, FeatureSets({6})},
    {12, "RDT-M", StrId::FeatureRdtM, 0, FeatureSets({6})},
    {13, "FPU-CS-DS", StrId::FeatureFpuCsDs, 0, FeatureSets({6})},
    {14, "MPX", StrId::FeatureMpx, 0, FeatureSets({6})},
    {15, "RDT-A", StrId::FeatureRdtA, 0, FeatureSets({6})},
    {16, "AVX512F", StrId::FeatureAvx512f, 0, FeatureSets({6})},
    {17, "AVX512DQ", StrId::FeatureAvx512dq, 0, FeatureSets({6})},
    {18, "RDSEED", StrId::FeatureRdseed, 0, FeatureSets({6})},
    {19, "ADX", StrId::FeatureAdx, 0, FeatureSets({6})},
    {20, "SMAP", StrId::FeatureSmap, 0, FeatureSets({6})},
    {21, "AVX512IFMA", StrId::FeatureAvx512ifma, 0, FeatureSets({6})},
    {23, "CLFLUSHOPT", StrId::FeatureClflushopt, 0, FeatureSets({6})},
    {24, "CLWB", StrId::FeatureClwb, 0, FeatureSets({6})},
    {25, "INTEL-PT", StrId::FeatureIntelPt, 0, FeatureSets({6})},
    {26, "AVX512PF", StrId::FeatureAvx512pf, 0, FeatureSets({6})},
    {27, "AVX512ER", StrId::FeatureAvx512er, 0, FeatureSets({6})},
    {28, "AVX512CD", StrId::FeatureAvx512cd, 0, FeatureSets({6})},
    {29, "SHA", StrId::FeatureSha, 0, FeatureSets({6})},
    {30, "AVX512BW", StrId::FeatureAvx512bw, 0, FeatureSets({6})},
    {31, "AVX512VL", StrId::FeatureAvx512vl, 0, FeatureSets({6})},
    {0, "PREFETCHWT1", StrId::FeaturePrefetchwt1, 0, FeatureSets({7})},
    {1, "AVX512VBMI", StrId::FeatureAvx512vbmi, 0, FeatureSets({7})},
    {2, "UMIP", StrId::FeatureUmip, 0, FeatureSets({7})},
    {3, "PKU", StrId::FeaturePku, 0, FeatureSets({7})},
    {4, "OSPKE", StrId::FeatureOspke, 0, FeatureSets({7})},
    {5, "WAITPKG", StrId::FeatureWaitpkg, 0, FeatureSets({7})},
    {6, "AVX512VBMI2", StrId::FeatureAvx512vbmi2, 0, FeatureSets({7})},
    {7, "CET-SS", StrId::FeatureCetSs, 0, FeatureSets({7})},
    {8, "GFNI", StrId::FeatureGfni, 0, FeatureSets({7})},
    {9, "VAES", StrId::FeatureVaes, 0, FeatureSets({7})},
    {10, "VPCLMULQDQ", StrId::FeatureVpclmulqdq, 0, FeatureSets({7})},
    {11, "AVX512VNNI", StrId::FeatureAvx512vnni, 0, FeatureSets({7})},
    {12, "AVX512BITALG", StrId::FeatureAvx512bitalg, 0, FeatureSets({7})},
    {13, "TME", StrId::FeatureTme, 0, FeatureSets({7})},
    {14, "AVX512VPOPCNTDQ", StrId::FeatureAvx512vpopcntdq, 0, FeatureSets({7})},
    {16, "LA57", StrId::FeatureLa57, 0, FeatureSets({7})},
    {22, "RDPID", StrId::FeatureRdpid, 0, FeatureSets({7})},
    {23, "KL", StrId::FeatureKl, 0, FeatureSets({7})},
    {24, "BUS-LOCK-DETECT", StrId::FeatureBusLockDetect, 0, FeatureSets({7})},
    {25, "CLDEMOTE", StrId::FeatureCldemote, 0, FeatureSets({7})},
    {27, "MOVDIRI", StrId::FeatureMovdiri, 0, FeatureSets({7})},
    {28, "MOVDIR64B", StrId::FeatureMovdir64b, 0, FeatureSets({7})},
    {29, "ENQCMD", StrId::FeatureEnqcmd, 0, FeatureSets({7})},
    {30, "SGX-LC", StrId::FeatureSgxLc, 0, FeatureSets({7})},
    {31, "PKS", StrId::FeaturePks, 0, FeatureSets({7})},
    {2, "AVX512-4VNNIW", StrId::FeatureAvx5124vnniw, 0, FeatureSets({8})},
    {3, "AVX512-4FMAPS", StrId::FeatureAvx5124fmaps, 0, FeatureSets({8})},
    {4, "FSRM", StrId::FeatureFsrm, 0, FeatureSets({8})},
    {5, "UINTR", StrId::FeatureUintr, 0, FeatureSets({8})},
    {8, "AVX512VP2INTERSECT", StrId::FeatureAvx512vp2intersect, 0, FeatureSets({8})},
    {10, "MD-CLEAR", StrId::FeatureMdClear, 0, FeatureSets({8})},
    {14, "SERIALIZE", StrId::FeatureSerialize, 0, FeatureSets({8})},
    {15, "HYBRID", StrId::FeatureHybrid, 0, FeatureSets({8})},
    {16, "TSXLDTRK", StrId::FeatureTsxldtrk, 0, FeatureSets({8})},
    {18, "PCONFIG", StrId::FeaturePconfig, 0, FeatureSets({8})},
    {20, "CET-IBT", StrId::FeatureCetIbt, 0, FeatureSets({8})},
    {22, "AMX-BF16", StrId::FeatureAmxBf16, 0, FeatureSets({8})},
    {23, "AVX512FP16", StrId::FeatureAvx512fp16, 0, FeatureSets({8})},
    {24, "AMX-TILE", StrId::FeatureAmxTile, 0, FeatureSets({8})},
    {25, "AMX-INT8", StrId::FeatureAmxInt8, 0, FeatureSets({8})},
    {26, "IBRS-IBPB", StrId::FeatureIbrsIbpb, 0, FeatureSets({8})},
    {27, "STIBP", StrId::FeatureStibp, 0, FeatureSets({8})},
    {28, "L1D-FLUSH", StrId::FeatureL1dFlush, 0, FeatureSets({8})},
    {29, "ARCH-CAPABILITIES", StrId::FeatureArchCapabilities, 0, FeatureSets({8})},
    {30, "CORE-CAPABILITIES", StrId::FeatureCoreCapabilities, 0, FeatureSets({8})},
    {31, "SSBD", StrId::FeatureSsbd, 0, FeatureSets({8})},
    {0, "LAHF", StrId::FeatureLahf, 0, FeatureSets({9})},
    {1, "CMP-LEGACY", StrId::FeatureCmpLegacy, 0, FeatureSets({9})},
    {2, "SVM", StrId::FeatureSvm, 0, FeatureSets({9})},
    {3, "EXTAPIC", StrId::FeatureExtapic, 0, FeatureSets({9})},
    {4, "CR8-LEGACY", StrId::FeatureCr8Legacy, 0, FeatureSets({9})},
    {5, "ABM", StrId::FeatureAbm, 0, FeatureSets({9})},
    {6, "SSE4A", StrId::FeatureSse4a, 0, FeatureSets({9})},
    {7, "MISALIGNSSE", StrId::FeatureMisalignsse, 0, FeatureSets({9})},
    {8, "3DNOWPREFETCH", StrId::FeatureX3dnowprefetch, 0, FeatureSets({9})},
    {9, "OSVW", StrId::FeatureOsvw, 0, FeatureSets({9})},
    {10, "IBS", StrId::FeatureIbs, 0, FeatureSets({9})},
    {11, "XOP", StrId::FeatureXop, 0, FeatureSets({9})},
    {12, "SKINIT", StrId::FeatureSkinit, 0, FeatureSets({9})},
    {13, "WDT", StrId::FeatureWdt, 0, FeatureSets({9})},
    {15, "LWP", StrId::FeatureLwp, 0, FeatureSets({9})},
    {16, "FMA4", StrId::FeatureFma4, 0, FeatureSets({9})},
    {17, "TCE", StrId::FeatureTce, 0, FeatureSets({9})},
    {19, "NODEID-MSR", StrId::FeatureNodeidMsr, 0, FeatureSets({9})},
    {21, "TBM", StrId::FeatureTbm, 0, FeatureSets({9})},
    {22, "TOPOEXT", StrId::FeatureTopoext, 0, FeatureSets({9})},
    {23, "PERFCTR-CORE", StrId::FeaturePerfctrCore, 0, FeatureSets({9})},
    {24, "PERFCTR-NB", StrId::FeaturePerfctrNb, 0, FeatureSets({9})},
    {26, "BPEXT", StrId::FeatureBpext, 0, FeatureSets({9})},
    {27, "PTSC", StrId::FeaturePtsc, 0, FeatureSets({9})},
    {28, "PERFCTR-LLC", StrId::FeaturePerfctrLlc, 0, FeatureSets({9})},
    {29, "MWAITX", StrId::FeatureMwaitx, 0, FeatureSets({9})},
});
// FirstFeatureRowNamed returns row numbers as uint8_t with 255 meaning none, so the table must
// keep fewer than 255 rows or a real row could be mistaken for none.
static_assert(FeatureDetails.size() < kNoFeature, "row numbers are 8-bit, with 255 for none");

// Wildcard for Family and Model in FixedNameAnswers; a row with it matches any value in that
// field.
inline constexpr uint32_t kAnyValue = 0xFFFFFFFFu;

// Bits some AMD and Cyrix processors report a feature in, whatever the set's rows say.
struct TFixedNameInfo {
  // Compared as exact text, so it should be the upper-case form that FeatureNameKey produces.
  std::string_view Name;
  // Holds one of the Vendor constants from VendorTable.h, such as VendorAmd or VendorCyrix.
  uint8_t Vendor;
  uint32_t Family;  // kAnyValue: any
  uint32_t Model;   // kAnyValue: any
  // Bit index in the register where the vendor reports this name. The row does not say which set
  // that register belongs to.
  uint8_t Bit;
};

// A name may appear more than once for different vendors: "MMX+" is bit 22 for AMD and bit 24 for
// Cyrix. The PGE row applies only to AMD family 5 model 0, and the SEP row only to AMD family 6
// with any model.
inline constexpr auto FixedNameAnswers = std::to_array<TFixedNameInfo>({
    {"MMX+", VendorAmd, kAnyValue, kAnyValue, 22},
    {"MMX+", VendorCyrix, kAnyValue, kAnyValue, 24},
    {"PGE", VendorAmd, 5, 0, 9},
    {"SEP", VendorAmd, 6, kAnyValue, 10},
});

// Short names compare in upper case; only the ASCII letters a to z change.
inline std::string FeatureNameKey(std::string_view name) {
  // Works on a copy so the caller's text is untouched; an empty name gives an empty key.
  std::string key(name);
  // Digits, punctuation and bytes outside a to z stay as they are. For example, "sse4.1" becomes
  // "SSE4.1" and "avx512-4fmaps" becomes "AVX512-4FMAPS".
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

// The lowest row carrying an upper-case short name, whatever its style; kNoFeature when none.
constexpr uint8_t FirstFeatureRowNamed(std::string_view key) {
  // Linear scan in row order with an exact, case-sensitive comparison, so the key must already be
  // upper case. For example, "TM" matches row 9 (bit 4, style 2, set 4) before the style-0 row for
  // bit 29 of set 1, and "EST" finds the set-2 row before the set-5 one.
  for (size_t r = 0; r < FeatureDetails.size(); ++r)
    if (FeatureDetails[r].ShortName == key) return static_cast<uint8_t>(r);
  // Also reached for an empty key or a lower-case key, since no row has such a short name.
  return kNoFeature;
}

// The smallest set a row applies to; FeatureSetNone when it names none.
constexpr uint8_t FirstFeatureSetOf(uint16_t sets) {
  // Tests sets in ascending order from 1 to FeatureSetLast and returns the first one present. For
  // example, FeatureSets({1, 3}) = 10 gives set 1, and FeatureSets({4}) = 16 gives set 4.
  for (uint8_t s = FeatureSetStandard; s <= FeatureSetLast; ++s)
    if (InFeatureSets(sets, s)) return s;
  // Reached for a mask of 0, a mask holding only bit 0, or one whose bits all lie above
  // FeatureSetLast.
  return FeatureSetNone;
}

}  // namespace kelcpu
