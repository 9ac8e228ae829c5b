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
// only three bits there); the others follow with every bit of today's registers, a register the
// old sets cover in part (0x80000001 EDX, 0x80000007 EDX) again in full.
enum FeatureSet : uint8_t {
  FeatureSetNone = 0,               // names no set: never exists, no row applies
  FeatureSetStandard = 1,           // leaf 1 EDX
  FeatureSetStandardExtended = 2,   // leaf 1 ECX, three bits
  FeatureSetExtended = 3,           // leaf 0x80000001 EDX
  FeatureSetPowerManagement = 4,    // leaf 0x80000007 EDX
  FeatureSetStandardEcx = 5,        // leaf 1 ECX, every bit
  FeatureSetStructuredEbx = 6,      // leaf 7 subleaf 0 EBX
  FeatureSetStructuredEcx = 7,      // leaf 7 subleaf 0 ECX
  FeatureSetStructuredEdx = 8,      // leaf 7 subleaf 0 EDX
  FeatureSetExtendedEcx = 9,        // leaf 0x80000001 ECX
  FeatureSetExtendedEdx = 10,       // leaf 0x80000001 EDX, every bit
  FeatureSetXsaveEax = 11,          // leaf 0xD subleaf 1 EAX
  FeatureSetThermalPowerEax = 12,   // leaf 6 EAX
  FeatureSetStructured1Eax = 13,    // leaf 7 subleaf 1 EAX
  FeatureSetStructured1Edx = 14,    // leaf 7 subleaf 1 EDX
  FeatureSetAdvancedPowerEdx = 15,  // leaf 0x80000007 EDX, every bit
  FeatureSetExtendedIdEbx = 16,     // leaf 0x80000008 EBX
  FeatureSetExtended2Eax = 17,      // leaf 0x80000021 EAX
  FeatureSetLast = FeatureSetExtended2Eax,
};

enum class TFeatureRegister : uint8_t { Eax, Ebx, Ecx, Edx };

// Where each set's register comes from; set 0 and anything past the table read like set 1.
struct TFeatureSetSource {
  uint32_t Leaf;
  TFeatureRegister Register;
  uint32_t Subleaf = 0;
};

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
    {0x80000001u, TFeatureRegister::Edx},
    {0x0000000Du, TFeatureRegister::Eax, 1},
    {0x00000006u, TFeatureRegister::Eax},
    {0x00000007u, TFeatureRegister::Eax, 1},
    {0x00000007u, TFeatureRegister::Edx, 1},
    {0x80000007u, TFeatureRegister::Edx},
    {0x80000008u, TFeatureRegister::Ebx},
    {0x80000021u, TFeatureRegister::Eax},
});
static_assert(FeatureSetSources.size() == FeatureSetLast + 1, "FeatureSetSources needs one row per set");

// The register a set reads, picked from one execution of its leaf.
constexpr uint32_t FeatureRegisterOf(TFeatureRegister reg, uint32_t eax, uint32_t ebx, uint32_t ecx, uint32_t edx) {
  switch (reg) {
    case TFeatureRegister::Eax:
      return eax;
    case TFeatureRegister::Ebx:
      return ebx;
    case TFeatureRegister::Ecx:
      return ecx;
    default:
      return edx;
  }
}

constexpr TFeatureSetSource FeatureSetSource(uint8_t set) {
  return FeatureSetSources[set < FeatureSetSources.size() ? set : uint8_t{FeatureSetStandard}];
}

// The bit index that stands for "none".
inline constexpr uint8_t kNoFeature = 255;
// A row of FeatureDetails, and the row number that stands for "none".
using FeatureRow = uint16_t;
inline constexpr FeatureRow kNoFeatureRow = 0xFFFF;

struct TFeatureDetail {
  uint8_t BitIndex;
  std::string_view ShortName;  // fixed text, upper case
  StrId Description;
  uint8_t Style;  // 0, 2 or 3
  uint32_t Sets;  // element n is bit n
};

constexpr uint32_t FeatureSets(std::initializer_list<uint8_t> sets) {
  uint32_t bits = 0;
  for (uint8_t s : sets) bits |= 1u << s;
  return bits;
}

constexpr bool InFeatureSets(uint32_t sets, uint8_t set) { return set <= 31 && ((sets >> set) & 1u) != 0; }
static_assert(FeatureSetLast <= 31, "a row's Sets holds 32 sets");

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
    {1, "SGX_KEYS", StrId::FeatureSgxKeys, 0, FeatureSets({8})},
    {2, "AVX512-4VNNIW", StrId::FeatureAvx5124vnniw, 0, FeatureSets({8})},
    {3, "AVX512-4FMAPS", StrId::FeatureAvx5124fmaps, 0, FeatureSets({8})},
    {4, "FSRM", StrId::FeatureFsrm, 0, FeatureSets({8})},
    {5, "UINTR", StrId::FeatureUintr, 0, FeatureSets({8})},
    {8, "AVX512VP2INTERSECT", StrId::FeatureAvx512vp2intersect, 0, FeatureSets({8})},
    {9, "SRBDS_CTRL", StrId::FeatureSrbdsCtrl, 0, FeatureSets({8})},
    {10, "MD-CLEAR", StrId::FeatureMdClear, 0, FeatureSets({8})},
    {11, "RTM_ALWAYS_ABORT", StrId::FeatureRtmAlwaysAbort, 0, FeatureSets({8})},
    {13, "TSX_FORCE_ABORT", StrId::FeatureTsxForceAbort, 0, FeatureSets({8})},
    {14, "SERIALIZE", StrId::FeatureSerialize, 0, FeatureSets({8})},
    {15, "HYBRID", StrId::FeatureHybrid, 0, FeatureSets({8})},
    {16, "TSXLDTRK", StrId::FeatureTsxldtrk, 0, FeatureSets({8})},
    {18, "PCONFIG", StrId::FeaturePconfig, 0, FeatureSets({8})},
    {19, "ARCH_LBR", StrId::FeatureArchLbr, 0, FeatureSets({8})},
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
    {30, "ADDRMASKEXT", StrId::FeatureAddrMaskExt, 0, FeatureSets({9})},
    // Whole registers: 0x80000001 EDX, 0xD.1 EAX, 6 EAX, 7.1 EAX and EDX, 0x80000007 EDX,
    // 0x80000008 EBX, 0x80000021 EAX. AMD's own bits are AMD-style rows.
    {0, "FPU", StrId::FeatureFpu, 2, FeatureSets({10})},
    {1, "VME", StrId::FeatureVme, 2, FeatureSets({10})},
    {2, "DE", StrId::FeatureDe, 2, FeatureSets({10})},
    {3, "PSE", StrId::FeaturePse, 2, FeatureSets({10})},
    {4, "TSC", StrId::FeatureTsc, 2, FeatureSets({10})},
    {5, "MSR", StrId::FeatureMsr, 2, FeatureSets({10})},
    {6, "PAE", StrId::FeaturePae, 2, FeatureSets({10})},
    {7, "MCE", StrId::FeatureMce, 2, FeatureSets({10})},
    {8, "CX8", StrId::FeatureCx8, 2, FeatureSets({10})},
    {9, "APIC", StrId::FeatureApic, 2, FeatureSets({10})},
    {11, "SYSCALL", StrId::FeatureSyscall, 0, FeatureSets({10})},
    {12, "MTRR", StrId::FeatureMtrr, 2, FeatureSets({10})},
    {13, "PGE", StrId::FeaturePge, 2, FeatureSets({10})},
    {14, "MCA", StrId::FeatureMca, 2, FeatureSets({10})},
    {15, "CMOV", StrId::FeatureCmov, 2, FeatureSets({10})},
    {16, "PAT", StrId::FeaturePat, 2, FeatureSets({10})},
    {17, "PSE36", StrId::FeaturePse36, 2, FeatureSets({10})},
    {19, "MP", StrId::FeatureMp, 2, FeatureSets({10})},
    {20, "NX", StrId::FeatureNx, 0, FeatureSets({10})},
    {22, "MMXEXT", StrId::FeatureMmxext, 2, FeatureSets({10})},
    {23, "MMX", StrId::FeatureMmx, 2, FeatureSets({10})},
    {24, "FXSR", StrId::FeatureFxsr, 2, FeatureSets({10})},
    {25, "FXSR_OPT", StrId::FeatureFxsrOpt, 2, FeatureSets({10})},
    {26, "PDPE1GB", StrId::FeaturePdpe1gb, 0, FeatureSets({10})},
    {27, "RDTSCP", StrId::FeatureRdtscp, 0, FeatureSets({10})},
    {29, "LM", StrId::FeatureLm, 0, FeatureSets({10})},
    {30, "3DNOWEXT", StrId::Feature3dnowext, 2, FeatureSets({10})},
    {31, "3DNOW", StrId::FeatureNow3d, 2, FeatureSets({10})},
    {0, "XSAVEOPT", StrId::FeatureXsaveopt, 0, FeatureSets({11})},
    {1, "XSAVEC", StrId::FeatureXsavec, 0, FeatureSets({11})},
    {2, "XGETBV1", StrId::FeatureXgetbv1, 0, FeatureSets({11})},
    {3, "XSAVES", StrId::FeatureXsaves, 0, FeatureSets({11})},
    {4, "XFD", StrId::FeatureXfd, 0, FeatureSets({11})},
    {0, "DTHERM", StrId::FeatureDtherm, 0, FeatureSets({12})},
    {1, "IDA", StrId::FeatureIda, 0, FeatureSets({12})},
    {2, "ARAT", StrId::FeatureArat, 0, FeatureSets({12})},
    {4, "PLN", StrId::FeaturePln, 0, FeatureSets({12})},
    {5, "ECMD", StrId::FeatureEcmd, 0, FeatureSets({12})},
    {6, "PTS", StrId::FeaturePts, 0, FeatureSets({12})},
    {7, "HWP", StrId::FeatureHwp, 0, FeatureSets({12})},
    {8, "HWP_NOTIFY", StrId::FeatureHwpNotify, 0, FeatureSets({12})},
    {9, "HWP_ACT_WINDOW", StrId::FeatureHwpActWindow, 0, FeatureSets({12})},
    {10, "HWP_EPP", StrId::FeatureHwpEpp, 0, FeatureSets({12})},
    {11, "HWP_PKG_REQ", StrId::FeatureHwpPkgReq, 0, FeatureSets({12})},
    {13, "HDC", StrId::FeatureHdc, 0, FeatureSets({12})},
    {14, "TURBO3", StrId::FeatureTurbo3, 0, FeatureSets({12})},
    {15, "HWP_HIGHEST_PERF_CHANGE", StrId::FeatureHwpHighestPerfChange, 0, FeatureSets({12})},
    {16, "HWP_PECI", StrId::FeatureHwpPeci, 0, FeatureSets({12})},
    {17, "HWP_FLEXIBLE", StrId::FeatureHwpFlexible, 0, FeatureSets({12})},
    {18, "HWP_FAST", StrId::FeatureHwpFast, 0, FeatureSets({12})},
    {19, "HFI", StrId::FeatureHfi, 0, FeatureSets({12})},
    {20, "HWP_IGNORE_IDLE", StrId::FeatureHwpIgnoreIdle, 0, FeatureSets({12})},
    {23, "ITD", StrId::FeatureItd, 0, FeatureSets({12})},
    {0, "SHA512", StrId::FeatureSha512, 0, FeatureSets({13})},
    {1, "SM3", StrId::FeatureSm3, 0, FeatureSets({13})},
    {2, "SM4", StrId::FeatureSm4, 0, FeatureSets({13})},
    {3, "RAO_INT", StrId::FeatureRaoInt, 0, FeatureSets({13})},
    {4, "AVX_VNNI", StrId::FeatureAvxVnni, 0, FeatureSets({13})},
    {5, "AVX512_BF16", StrId::FeatureAvx512Bf16, 0, FeatureSets({13})},
    {6, "LASS", StrId::FeatureLass, 0, FeatureSets({13})},
    {7, "CMPCCXADD", StrId::FeatureCmpccxadd, 0, FeatureSets({13})},
    {8, "ARCH_PERFMON_EXT", StrId::FeatureArchPerfmonExt, 0, FeatureSets({13})},
    {10, "FZRM", StrId::FeatureFzrm, 0, FeatureSets({13})},
    {11, "FSRS", StrId::FeatureFsrs, 0, FeatureSets({13})},
    {12, "FSRC", StrId::FeatureFsrc, 0, FeatureSets({13})},
    {17, "FRED", StrId::FeatureFred, 0, FeatureSets({13})},
    {18, "LKGS", StrId::FeatureLkgs, 0, FeatureSets({13})},
    {19, "WRMSRNS", StrId::FeatureWrmsrns, 0, FeatureSets({13})},
    {21, "AMX_FP16", StrId::FeatureAmxFp16, 0, FeatureSets({13})},
    {22, "HRESET", StrId::FeatureHreset, 0, FeatureSets({13})},
    {23, "AVX_IFMA", StrId::FeatureAvxIfma, 0, FeatureSets({13})},
    {26, "LAM", StrId::FeatureLam, 0, FeatureSets({13})},
    {27, "MSRLIST", StrId::FeatureMsrlist, 0, FeatureSets({13})},
    {31, "MOVRS", StrId::FeatureMovrs, 0, FeatureSets({13})},
    {4, "AVX_VNNI_INT8", StrId::FeatureAvxVnniInt8, 0, FeatureSets({14})},
    {5, "AVX_NE_CONVERT", StrId::FeatureAvxNeConvert, 0, FeatureSets({14})},
    {8, "AMX_COMPLEX", StrId::FeatureAmxComplex, 0, FeatureSets({14})},
    {10, "AVX_VNNI_INT16", StrId::FeatureAvxVnniInt16, 0, FeatureSets({14})},
    {14, "PREFETCHI", StrId::FeaturePrefetchi, 0, FeatureSets({14})},
    {15, "USER_MSR", StrId::FeatureUserMsr, 0, FeatureSets({14})},
    {18, "CET_SSS", StrId::FeatureCetSss, 0, FeatureSets({14})},
    {19, "AVX10", StrId::FeatureAvx10, 0, FeatureSets({14})},
    {21, "APX_F", StrId::FeatureApxF, 0, FeatureSets({14})},
    {0, "TS", StrId::FeatureTs, 2, FeatureSets({15})},
    {1, "FID", StrId::FeatureFid, 2, FeatureSets({15})},
    {2, "VID", StrId::FeatureVid, 2, FeatureSets({15})},
    {3, "TPP", StrId::FeatureTpp, 2, FeatureSets({15})},
    {4, "TM", StrId::FeatureTm, 2, FeatureSets({15})},
    {5, "STC", StrId::FeatureStc, 2, FeatureSets({15})},
    {6, "100MHZSTEPS", StrId::Feature100MhzSteps, 2, FeatureSets({15})},
    {7, "HW_PSTATE", StrId::FeatureHwPstate, 2, FeatureSets({15})},
    {8, "NONSTOP_TSC", StrId::FeatureNonstopTsc, 0, FeatureSets({15})},
    {9, "CPB", StrId::FeatureCpb, 2, FeatureSets({15})},
    {10, "EFFFREQRO", StrId::FeatureEffFreqRo, 2, FeatureSets({15})},
    {11, "PROC_FEEDBACK", StrId::FeatureProcFeedback, 2, FeatureSets({15})},
    {12, "ACC_POWER", StrId::FeatureAccPower, 2, FeatureSets({15})},
    {13, "CONNECTED_STANDBY", StrId::FeatureConnectedStandby, 2, FeatureSets({15})},
    {14, "RAPL", StrId::FeatureRapl, 2, FeatureSets({15})},
    {15, "FAST_CPPC", StrId::FeatureFastCppc, 2, FeatureSets({15})},
    {0, "CLZERO", StrId::FeatureClzero, 2, FeatureSets({16})},
    {1, "IRPERF", StrId::FeatureIrperf, 2, FeatureSets({16})},
    {2, "XSAVEERPTR", StrId::FeatureXsaveerptr, 2, FeatureSets({16})},
    {3, "INVLPGB", StrId::FeatureInvlpgb, 2, FeatureSets({16})},
    {4, "RDPRU", StrId::FeatureRdpru, 2, FeatureSets({16})},
    {6, "MBA", StrId::FeatureMba, 2, FeatureSets({16})},
    {8, "MCOMMIT", StrId::FeatureMcommit, 2, FeatureSets({16})},
    {9, "WBNOINVD", StrId::FeatureWbnoinvd, 0, FeatureSets({16})},
    {12, "AMD_IBPB", StrId::FeatureAmdIbpb, 2, FeatureSets({16})},
    {13, "INT_WBINVD", StrId::FeatureIntWbinvd, 2, FeatureSets({16})},
    {14, "AMD_IBRS", StrId::FeatureAmdIbrs, 2, FeatureSets({16})},
    {15, "AMD_STIBP", StrId::FeatureAmdStibp, 2, FeatureSets({16})},
    {16, "AMD_IBRS_ALWAYS_ON", StrId::FeatureAmdIbrsAlwaysOn, 2, FeatureSets({16})},
    {17, "AMD_STIBP_ALWAYS_ON", StrId::FeatureAmdStibpAlwaysOn, 2, FeatureSets({16})},
    {18, "AMD_IBRS_PREFERRED", StrId::FeatureAmdIbrsPreferred, 2, FeatureSets({16})},
    {19, "AMD_IBRS_SAME_MODE", StrId::FeatureAmdIbrsSameMode, 2, FeatureSets({16})},
    {20, "NO_EFER_LMSLE", StrId::FeatureNoEferLmsle, 2, FeatureSets({16})},
    {21, "INVLPGB_NESTED", StrId::FeatureInvlpgbNested, 2, FeatureSets({16})},
    {23, "AMD_PPIN", StrId::FeatureAmdPpin, 2, FeatureSets({16})},
    {24, "AMD_SSBD", StrId::FeatureAmdSsbd, 2, FeatureSets({16})},
    {25, "VIRT_SSBD", StrId::FeatureVirtSsbd, 2, FeatureSets({16})},
    {26, "AMD_SSB_NO", StrId::FeatureAmdSsbNo, 2, FeatureSets({16})},
    {27, "CPPC", StrId::FeatureCppc, 2, FeatureSets({16})},
    {28, "AMD_PSFD", StrId::FeatureAmdPsfd, 2, FeatureSets({16})},
    {29, "BTC_NO", StrId::FeatureBtcNo, 2, FeatureSets({16})},
    {30, "AMD_IBPB_RET", StrId::FeatureAmdIbpbRet, 2, FeatureSets({16})},
    {31, "BRS", StrId::FeatureBrs, 2, FeatureSets({16})},
    {0, "NO_NESTED_DATA_BP", StrId::FeatureNoNestedDataBp, 2, FeatureSets({17})},
    {1, "WRMSR_XX_BASE_NS", StrId::FeatureWrmsrXxBaseNs, 2, FeatureSets({17})},
    {2, "LFENCE_RDTSC", StrId::FeatureLfenceRdtsc, 2, FeatureSets({17})},
    {3, "SMM_PG_CFG_LOCK", StrId::FeatureSmmPgCfgLock, 2, FeatureSets({17})},
    {6, "NULL_SEL_CLR_BASE", StrId::FeatureNullSelClrBase, 2, FeatureSets({17})},
    {7, "UAI", StrId::FeatureUai, 2, FeatureSets({17})},
    {8, "AUTOIBRS", StrId::FeatureAutoibrs, 2, FeatureSets({17})},
    {9, "NO_SMM_CTL_MSR", StrId::FeatureNoSmmCtlMsr, 2, FeatureSets({17})},
    {13, "PREFETCHCTL_MSR", StrId::FeaturePrefetchctlMsr, 2, FeatureSets({17})},
    {17, "CPUID_USER_DIS", StrId::FeatureCpuidUserDis, 2, FeatureSets({17})},
    {18, "EPSF", StrId::FeatureEpsf, 2, FeatureSets({17})},
    {27, "SBPB", StrId::FeatureSbpb, 2, FeatureSets({17})},
    {28, "IBPB_BRTYPE", StrId::FeatureIbpbBrtype, 2, FeatureSets({17})},
    {29, "SRSO_NO", StrId::FeatureSrsoNo, 2, FeatureSets({17})},
    {30, "SRSO_USER_KERNEL_NO", StrId::FeatureSrsoUserKernelNo, 2, FeatureSets({17})},
    {31, "SRSO_MSR_FIX", StrId::FeatureSrsoMsrFix, 2, FeatureSets({17})},
});
static_assert(FeatureDetails.size() < kNoFeatureRow, "row numbers are 16-bit, with 0xFFFF for none");

inline constexpr uint32_t kAnyValue = 0xFFFFFFFFu;

// Bits some AMD and Cyrix processors report a feature in, whatever the set's rows say.
struct TFixedNameInfo {
  std::string_view Name;
  uint8_t Vendor;
  uint32_t Family;  // kAnyValue: any
  uint32_t Model;   // kAnyValue: any
  uint8_t Bit;
};

inline constexpr auto FixedNameAnswers = std::to_array<TFixedNameInfo>({
    {"MMX+", VendorAmd, kAnyValue, kAnyValue, 22},
    {"MMX+", VendorCyrix, kAnyValue, kAnyValue, 24},
    {"PGE", VendorAmd, 5, 0, 9},
    {"SEP", VendorAmd, 6, kAnyValue, 10},
});

// Short names compare in upper case; only the ASCII letters a to z change.
inline std::string FeatureNameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

// The lowest row carrying an upper-case short name, whatever its style; kNoFeatureRow when none.
constexpr FeatureRow FirstFeatureRowNamed(std::string_view key) {
  for (size_t r = 0; r < FeatureDetails.size(); ++r)
    if (FeatureDetails[r].ShortName == key) return static_cast<FeatureRow>(r);
  return kNoFeatureRow;
}

// The smallest set a row applies to; FeatureSetNone when it names none.
constexpr uint8_t FirstFeatureSetOf(uint32_t sets) {
  for (uint8_t s = FeatureSetStandard; s <= FeatureSetLast; ++s)
    if (InFeatureSets(sets, s)) return s;
  return FeatureSetNone;
}

}  // namespace kelcpu
