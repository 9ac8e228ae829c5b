/*
 * Reports every CPUID feature set of one processor: whether it is available, its count, and each
 * bit the library knows with its name, description and state, plus the AVX10 version. Read calls
 * each kSets row's member-function pointer and walks bits 0 to 31 of each set. ToJson writes all
 * known bits. ToText lists only the names of the bits that are set, wrapped into lines. The array
 * is indexed like kSets, so a row's position ties its key and label to its data.
 */
#include <array>
#include <string>
#include <vector>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"
#include "cpu/tables/FeatureTables.h"

namespace cpuinfo {
namespace {

using SetGetter = kelcpu::Ref<kelcpu::ICpuFeatureSet> (kelcpu::IProcessorFeatures::*)() const;

struct SetRow {
  const char* key;
  const char* label;
  SetGetter get;
};

constexpr SetRow kSets[] = {
    {"standard", "Standard features", &kelcpu::IProcessorFeatures::Standard},
    {"standardExtended", "Standard extended", &kelcpu::IProcessorFeatures::StandardExtended},
    {"extended", "Extended features", &kelcpu::IProcessorFeatures::Extended},
    {"powerManagement", "Power management", &kelcpu::IProcessorFeatures::PowerManagement},
    {"standardEcx", "Leaf 1 ECX features", &kelcpu::IProcessorFeatures::StandardEcx},
    {"structuredEbx", "Leaf 7 EBX features", &kelcpu::IProcessorFeatures::StructuredEbx},
    {"structuredEcx", "Leaf 7 ECX features", &kelcpu::IProcessorFeatures::StructuredEcx},
    {"structuredEdx", "Leaf 7 EDX features", &kelcpu::IProcessorFeatures::StructuredEdx},
    {"extendedEcx", "Extended ECX features", &kelcpu::IProcessorFeatures::ExtendedEcx},
    {"extendedEdx", "Extended EDX features", &kelcpu::IProcessorFeatures::ExtendedEdx},
    {"xsaveEax", "Leaf 0xD.1 EAX features", &kelcpu::IProcessorFeatures::XsaveEax},
    {"thermalPowerEax", "Leaf 6 EAX features", &kelcpu::IProcessorFeatures::ThermalPowerEax},
    {"structured1Eax", "Leaf 7.1 EAX features", &kelcpu::IProcessorFeatures::Structured1Eax},
    {"structured1Edx", "Leaf 7.1 EDX features", &kelcpu::IProcessorFeatures::Structured1Edx},
    {"advancedPowerEdx", "Leaf 0x80000007 EDX", &kelcpu::IProcessorFeatures::AdvancedPowerEdx},
    {"extendedIdEbx", "Leaf 0x80000008 EBX", &kelcpu::IProcessorFeatures::ExtendedIdEbx},
    {"extended2Eax", "Leaf 0x80000021 EAX", &kelcpu::IProcessorFeatures::Extended2Eax},
};
// Each feature set the library counts needs exactly one row, and the rows' order sets the order of
// both reports.
static_assert(std::size(kSets) == kelcpu::FeatureSetLast, "kSets needs one row per feature set");

struct Bit {
  uint32_t bit;
  std::string name, description;
  bool present;
};

struct FeatureSet {
  bool available;
  uint32_t count;
  std::vector<Bit> bits;  // every bit the library knows in the set, in bit order
};

struct FeatureSets {
  std::array<FeatureSet, std::size(kSets)> sets;
  // 0 stands for no version, and ToText then leaves the line out.
  uint32_t avx10Version;
};

FeatureSets Read(kelcpu::ProcessorIndex i) {
  auto features = kelcpu::KelCpuInstance().Processor(i)->Features();
  FeatureSets all;
  auto& out = all.sets;
  all.avx10Version = features->Avx10Version()->Value();
  for (size_t s = 0; s < out.size(); ++s) {
    auto set = ((*features).*kSets[s].get)();
    out[s].available = set->Available()->Value();
    out[s].count = set->Count()->Value();
    // A uint8_t counter stops at 32, well before it could wrap.
    for (uint8_t bit = 0; bit < 32; ++bit) {
      auto f = set->ByBit(bit);
      // A feature whose BitIndex is 255 is left out; entries that are kept store the loop's bit
      // number.
      if (f->BitIndex() != 255) out[s].bits.push_back({bit, f->ShortName(), f->Description(), f->Present()->Value()});
    }
  }
  return all;
}

Json ToJson(const FeatureSets& all) {
  const auto& sets = all.sets;
  Json j = Json::MakeObject();
  for (size_t s = 0; s < sets.size(); ++s) {
    Json& set = j.Add(kSets[s].key, Json::MakeObject());
    set.Add("available", sets[s].available);
    set.Add("count", sets[s].count);
    Json& bits = set.Add("bits", Json::MakeArray());
    for (const Bit& b : sets[s].bits) {
      Json& bit = bits.Push(Json::MakeObject());
      bit.Add("bit", b.bit);
      bit.Add("name", b.name);
      bit.Add("description", b.description);
      bit.Add("present", b.present);
    }
  }
  j.Add("avx10Version", all.avx10Version);
  return j;
}

// The names of the bits present, in lines of at most about 60 characters.
void ToText(const FeatureSets& all, TextReport& t) {
  const auto& sets = all.sets;
  for (size_t s = 0; s < sets.size(); ++s) {
    if (!sets[s].available) {
      t.Line(kSets[s].label, "none");
      continue;
    }
    // It starts with one empty line so that back() is always valid.
    std::vector<std::string> lines(1);
    for (const Bit& b : sets[s].bits) {
      if (!b.present) continue;
      // A new line is started before a name that would take the current one past 60 characters.
      // The joining space is not counted, so a line can reach 61. For example, a 58-character line
      // and a 3-character name give 61 > 60, which starts a new line.
      if (lines.back().size() + b.name.size() > 60) lines.emplace_back();
      lines.back() += (lines.back().empty() ? "" : " ") + b.name;
    }
    // When no bit is set, the first line is still empty, so an available set with nothing present
    // still gets a line of text.
    if (lines.front().empty()) lines.front() = "(none of the known ones)";
    t.Block(kSets[s].label, lines);
  }
  if (all.avx10Version != 0) t.Line("AVX10 version", std::to_string(all.avx10Version));
}

}  // namespace

extern const SectionCode kFeaturesSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
