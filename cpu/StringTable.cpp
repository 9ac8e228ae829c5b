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
