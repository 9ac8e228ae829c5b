#include <array>
#include <vector>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"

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
};
static_assert(std::size(kSets) == 9, "kSets has a row too many or too few");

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
using FeatureSets = std::array<FeatureSet, std::size(kSets)>;

FeatureSets Read(kelcpu::ProcessorIndex i) {
  auto features = kelcpu::KelCpuInstance().Processor(i)->Features();
  FeatureSets out;
  for (size_t s = 0; s < out.size(); ++s) {
    auto set = ((*features).*kSets[s].get)();
    out[s].available = set->Available()->Value();
    out[s].count = set->Count()->Value();
    for (uint8_t bit = 0; bit < 32; ++bit) {
      auto f = set->ByBit(bit);
      if (f->BitIndex() != 255) out[s].bits.push_back({bit, f->ShortName(), f->Description(), f->Present()->Value()});
    }
  }
  return out;
}

Json ToJson(const FeatureSets& sets) {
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
  return j;
}

// The names of the bits present, in lines of at most about 60 characters.
void ToText(const FeatureSets& sets, TextReport& t) {
  for (size_t s = 0; s < sets.size(); ++s) {
    if (!sets[s].available) {
      t.Line(kSets[s].label, "none");
      continue;
    }
    std::vector<std::string> lines(1);
    for (const Bit& b : sets[s].bits) {
      if (!b.present) continue;
      if (lines.back().size() + b.name.size() > 60) lines.emplace_back();
      lines.back() += (lines.back().empty() ? "" : " ") + b.name;
    }
    if (lines.front().empty()) lines.front() = "(none of the known ones)";
    t.Block(kSets[s].label, lines);
  }
}

}  // namespace

extern const SectionCode kFeaturesSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
