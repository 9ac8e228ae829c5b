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
