#include "cpu/StringTable.h"

#include <array>

namespace kelcpu {
namespace {

struct StrEntry {
  StrId id;
  std::string_view text;
};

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
    {StrId::Rating1100, "1100+"},
    {StrId::Rating1200, "1200+"},
    {StrId::Rating1300, "1300+"},
    {StrId::Rating1400, "1400+"},
    {StrId::Rating1500, "1500+"},
    {StrId::Rating1600, "1600+"},
    {StrId::Rating1700, "1700+"},
    {StrId::Rating1800, "1800+"},
    {StrId::Rating1900, "1900+"},
    {StrId::Rating2000, "2000+"},
    {StrId::Rating2100, "2100+"},
    {StrId::Rating2200, "2200+"},
    {StrId::Rating2400, "2400+"},
    {StrId::Rating2500, "2500+"},
    {StrId::Rating2600, "2600+"},
    {StrId::Rating2700, "2700+"},
    {StrId::Rating2800, "2800+"},
    {StrId::Rating3000, "3000+"},
    {StrId::Rating3200, "3200+"},
    // -- serial number and errata: add texts here --
    {StrId::FmtSerialGroup, "%1.8x"},
    // -- usage sampler: add messages here --
};

constexpr bool InIdOrder() {
  if (std::size(kStrings) != static_cast<size_t>(StrId::Count)) return false;
  for (size_t i = 0; i < std::size(kStrings); ++i)
    if (static_cast<size_t>(kStrings[i].id) != i) return false;
  return true;
}
static_assert(InIdOrder(), "every StrId has exactly one text, in the order of the enumeration");

}  // namespace

std::string_view LoadStr(StrId id) { return kStrings[static_cast<size_t>(id)].text; }

}  // namespace kelcpu
