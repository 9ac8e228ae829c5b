/*
 * Holds every user-visible text as a compile-time array of id and text pairs, and returns a text
 * by its id. LoadStr indexes the array directly by the enumerator's value. That lookup works only
 * because InIdOrder, checked by a static_assert, proves the array has exactly one row per StrId
 * and that row i carries the id whose value is i. Adding a text therefore means adding its
 * enumerator and its row at the same relative position. A row that is out of place or absent stops
 * the build, rather than returning the wrong text at run time.
 */
#include "cpu/StringTable.h"

#include <array>

namespace kelcpu {
namespace {

// A row keeps its id beside its text so the compile-time check can compare the id with the row's
// position; LoadStr never reads the id.
struct StrEntry {
  StrId id;
  // Views a string literal, which has static storage, so the view returned by LoadStr stays valid
  // for the whole run.
  std::string_view text;
};

// Rows follow the StrId enumeration one for one, so a new row goes at the same place as its
// enumerator. The format texts carry placeholders that their callers fill in order, e.g.
// LoadDataOutside takes a string and then two integers. A replacement text needs the same
// placeholders in the same order. The LoadPart texts read as names of record parts, which fit the
// %s of the malformed-data messages.
constexpr StrEntry kStrings[] = {
    {StrId::FmtBytes, "%d bytes"},
    {StrId::FmtKb, "%1.1n Kb"},
    {StrId::FmtMb, "%1.1n Mb"},
    {StrId::FmtGb, "%1.1n Gb"},
    {StrId::FmtHex, "$%1.8x"},
    {StrId::FmtMhz, "%d Mhz"},
    {StrId::FmtGhz, "%1.1n Ghz"},
    {StrId::FmtVersion, "%d.%d.%2.2d"},
    {StrId::WordNo, "No"},
    {StrId::WordYes, "Yes"},
    {StrId::WordFalse, "False"},
    {StrId::WordTrue, "True"},
    {StrId::WordOff, "Off"},
    {StrId::WordOn, "On"},
    {StrId::AffinityLibrary, "KERNEL32.DLL"},
    {StrId::AffinityEntry, "SetProcessAffinityMask"},
    {StrId::FmtSignature, "x86 Family %d Model %d Stepping %d"},
    // -- names: add model names here --
    {StrId::NameIntelCeleron, "Intel Celeron"},
    {StrId::NameIntelPentiumIII, "Intel Pentium III"},
    {StrId::NameIntelPentiumIIIXeon, "Intel Pentium III Xeon"},
    {StrId::NameIntelMobilePentiumIII, "Intel Mobile Pentium III"},
    {StrId::NameIntelMobileCeleron, "Intel Mobile Celeron"},
    {StrId::NameIntelGeniuneProcessor, "Intel Geniune Processor"},
    {StrId::NameIntelPentium4, "Intel Pentium 4"},
    {StrId::NameIntelXeonMP, "Intel Xeon MP"},
    {StrId::NameIntelXeon, "Intel Xeon"},
    {StrId::NameIntelMobilePentium4, "Intel Mobile Pentium 4"},
    {StrId::NameIntel80486SX, "Intel 80486SX"},
    {StrId::NameIntel80486DX2, "Intel 80486DX2"},
    {StrId::NameIntel80486DX4, "Intel 80486DX4"},
    {StrId::NameIntelPentium, "Intel Pentium"},
    {StrId::NameIntelPentiumOverdrive, "Intel Pentium Overdrive"},
    {StrId::NameIntelPentiumMMX, "Intel Pentium MMX"},
    {StrId::NameIntelPentiumPro, "Intel Pentium Pro"},
    {StrId::NameIntelPentiumIIOverdrive, "Intel Pentium II Overdrive"},
    {StrId::NameIntelPentiumII, "Intel Pentium II"},
    {StrId::NameIntelPentiumIIXeon, "Intel Pentium II Xeon"},
    {StrId::NameIntelMobilePentiumII, "Intel Mobile Pentium II"},
    {StrId::NameAmdAm486DX2, "AMD AM486DX2"},
    {StrId::NameAmdAm5x86, "AMD AM5x86"},
    {StrId::NameAmdK5, "AMD K5"},
    {StrId::NameAmdK6, "AMD K6"},
    {StrId::NameAmdK62, "AMD K6 2"},
    {StrId::NameAmdK6III, "AMD K6 III"},
    {StrId::NameCyrixMediaGX, "Cyrix Media GX"},
    {StrId::NameCyrixCx5x86, "Cyrix Cx5x86"},
    {StrId::NameCyrix6x86, "Cyrix 6x86"},
    {StrId::NameCyrixGXm, "Cyrix GXm"},
    {StrId::NameCyrix6x86MX, "Cyrix 6x86MX"},
    {StrId::NameCyrixM2, "Cyrix M2"},
    {StrId::NameViaCyrixIII, "Via Cyrix III"},
    {StrId::NameIdtWinChip, "IDT WinChip"},
    {StrId::NameIdtWinChip2, "IDT WinChip 2"},
    {StrId::NameIdtWinChip3, "IDT WinChip 3"},
    {StrId::NameNexGenNx586, "NexGen Nx586"},
    {StrId::NameUmcU5D, "UMC U5D"},
    {StrId::NameRiseIDragon, "Rise iDragon"},
    {StrId::NameRiseIDragonII, "Rise iDragon II"},
    // -- features: add descriptions here --
    {StrId::FeatureFpu, "Floating point unit"},
    {StrId::FeatureTs, "Temperature Sensor"},
    {StrId::FeatureVme, "Virtual mode extension"},
    {StrId::FeatureFid, "Frequency Id Control"},
    {StrId::FeatureDe, "Debugging extensions"},
    {StrId::FeatureVid, "Voltage Id Control"},
    {StrId::FeaturePse, "Page size extension"},
    {StrId::FeatureTpp, "Thermal Trip"},
    {StrId::FeatureTsc, "Time stamp counter"},
    {StrId::FeatureTm, "Thermal monitor support"},
    {StrId::FeatureMsr, "Machine specific registers"},
    {StrId::FeatureStc, "Software Thermal Control"},
    {StrId::FeaturePae, "Physical address exception"},
    {StrId::FeatureMce, "Machine check exception"},
    {StrId::FeatureEst, "Enhanced SpeedStep Technology"},
    {StrId::FeatureCx8, "CMPXCHG8 instrucion support"},
    {StrId::FeatureTm2, "Thermal Monitor 2"},
    {StrId::FeatureApic, "APIC hardware support"},
    {StrId::FeatureCid, "Context Id"},
    {StrId::FeatureSep, "Fast system call"},
    {StrId::FeatureMtrr, "Memory type range registers"},
    {StrId::FeaturePge, "Page global enable"},
    {StrId::FeatureMca, "Machine check architecture"},
    {StrId::FeatureCmov, "Conditional move support"},
    {StrId::FeaturePat, "Page attribute table"},
    {StrId::FeaturePse36, "36-bit page size extension"},
    {StrId::FeaturePsn, "Processor serial number"},
    {StrId::FeatureClfsh, "CLFLUSH instruction support"},
    {StrId::FeatureMp, "Multi processor enabled"},
    {StrId::FeatureNx, "No Execute Page Protections"},
    {StrId::FeatureDtes, "Debug trace and EMON store MSR"},
    {StrId::FeatureAcpi, "Thermal monitor and software controlled clock"},
    {StrId::FeatureMmxPlus, "Extended MMX architecture"},
    {StrId::FeatureMmx, "MMX architecture support"},
    {StrId::FeatureFxsr, "Fast floating point save"},
    {StrId::FeatureSse, "Streaming SIMD instruction support"},
    {StrId::FeatureSse2, "Streaming SIMD extensions 2"},
    {StrId::FeatureSs, "Self snoop"},
    {StrId::FeatureHtt, "Hyper-Threading technology"},
    {StrId::FeatureLm, "AA-64 Long mode"},
    {StrId::FeatureIa64, "IA-64"},
    {StrId::FeatureNow3dPlus, "Extended 3DNow! extensions"},
    {StrId::FeatureSbf, "Signal break on FERR"},
    {StrId::FeatureNow3d, "3DNow! extensions"},
    {StrId::FeatureUnknownName, "RES"},
    {StrId::FeatureUnknownDescription, "Reserved or unused"},
    // -- caches: add texts here --
    // -- speed: add rating texts here --
    // -- serial number and errata: add texts here --
    // -- usage sampler: add messages here --
    {StrId::LoadNoVersion, "Can't get the Windows version"},
    {StrId::LoadNoProcessorObject, "Unable to locate the \"Processor\" performance object"},
    {StrId::LoadNoUsageCounter, "Unable to locate the \"% of CPU usage\" performance counter"},
    {StrId::LoadIndexOutOfBounds, "CPU index out of bounds"},
    {StrId::LoadCannotStartMonitoring, "Unable to start performance monitoring"},
    {StrId::LoadCannotReadData, "Unable to read performance data"},
    {StrId::LoadQueryFailed, "The performance data could not be read (error %d)"},
    {StrId::LoadDataOutside, "Malformed performance data: the %s at offset %d lies outside the %d bytes returned"},
    {StrId::LoadDataShortLength,
     "Malformed performance data: the %s at offset %d gives a length of %d, shorter than the record itself"},
    {StrId::LoadDataBadTime, "Malformed performance data: the collection time is not a valid date"},
    {StrId::LoadPartDataBlock, "data block header"},
    {StrId::LoadPartObject, "object type"},
    {StrId::LoadPartCounter, "counter definition"},
    {StrId::LoadPartInstance, "instance definition"},
    {StrId::LoadPartCounterBlock, "counter block"},
    {StrId::LoadPartCounterValue, "counter value"},
};

// Walks the table inside a constant expression. It fails if the row count differs from
// StrId::Count or if any row's id is not its own index; e.g. swapping the first two rows puts id 1
// in row 0, and the loop returns false at i = 0.
constexpr bool InIdOrder() {
  // Count is the enumerator after the last text, so its value equals the number of texts the table
  // must have.
  if (std::size(kStrings) != static_cast<size_t>(StrId::Count)) return false;
  for (size_t i = 0; i < std::size(kStrings); ++i)
    if (static_cast<size_t>(kStrings[i].id) != i) return false;
  // Reached only when every row's id matched its position.
  return true;
}
// The check is evaluated wholly by the compiler, so it costs nothing at run time.
static_assert(InIdOrder(), "every StrId has exactly one text, in the order of the enumeration");

}  // namespace

// Expects an id below StrId::Count; the static_assert ensures that every such id lands on its own
// row, in constant time.
std::string_view LoadStr(StrId id) { return kStrings[static_cast<size_t>(id)].text; }

}  // namespace kelcpu
