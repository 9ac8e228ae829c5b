#include "ReportSection.h"
#include "cpu/KelCpu40.h"
#include "cpu/tables/FeatureDetails.h"

namespace cpuinfo {
namespace {

using SetGetter = kelcpu::Ref<kelcpu::ICpuFeatureSet> (kelcpu::IProcessorFeatures::*)() const;

struct SetRow {
  const char* key;
  const char* label;
  SetGetter get;
  uint8_t set;
};

constexpr SetRow kSets[] = {
    {"standard", "Standard features", &kelcpu::IProcessorFeatures::Standard, 1},
    {"standardExtended", "Standard extended", &kelcpu::IProcessorFeatures::StandardExtended, 2},
    {"extended", "Extended features", &kelcpu::IProcessorFeatures::Extended, 3},
    {"powerManagement", "Power management", &kelcpu::IProcessorFeatures::PowerManagement, 4},
    {"standardEcx", "Leaf 1 ECX features", &kelcpu::IProcessorFeatures::StandardEcx, 5},
    {"structuredEbx", "Leaf 7 EBX features", &kelcpu::IProcessorFeatures::StructuredEbx, 6},
    {"structuredEcx", "Leaf 7 ECX features", &kelcpu::IProcessorFeatures::StructuredEcx, 7},
    {"structuredEdx", "Leaf 7 EDX features", &kelcpu::IProcessorFeatures::StructuredEdx, 8},
    {"extendedEcx", "Extended ECX features", &kelcpu::IProcessorFeatures::ExtendedEcx, 9},
};

// Every bit the set's definition knows for this processor, in bit order, with whether the
// processor sets it. A feature's Present executes the set's leaf once per bit; the report reads
// the leaf once per set instead, with the same answer (an unavailable leaf reads as zeros).
template <class Visit>
void KnownBits(kelcpu::ProcessorIndex i, const SetRow& row, const kelcpu::ICpuFeatureSet& set, Visit visit) {
  const kelcpu::TFeatureSetSource source = kelcpu::FeatureSetSource(row.set);
  auto leaf = kelcpu::Cpuid(i, source.Leaf);
  const uint32_t reg =
      kelcpu::FeatureRegisterOf(source.Register, leaf->Ebx()->Value(), leaf->Ecx()->Value(), leaf->Edx()->Value());
  for (uint8_t bit = 0; bit < 32; ++bit) {
    auto f = set.ByBit(bit);
    if (f->BitIndex() != 255) visit(bit, *f, ((reg >> bit) & 1u) != 0);
  }
}

const RegisterSection kFeatures{{
    50,
    SectionScope::Processor,
    "features",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto features = kelcpu::KelCpuInstance().Processor(i)->Features();
      Json j = Json::MakeObject();
      for (const SetRow& r : kSets) {
        auto set = ((*features).*r.get)();
        Json& s = j.Add(r.key, Json::MakeObject());
        s.Add("available", set->Available()->Value());
        s.Add("count", set->Count()->Value());
        Json& bits = s.Add("bits", Json::MakeArray());
        KnownBits(i, r, *set, [&](uint8_t bit, const kelcpu::ICpuFeature& f, bool present) {
          Json& b = bits.Push(Json::MakeObject());
          b.Add("bit", uint32_t{bit});
          b.Add("name", f.ShortName());
          b.Add("description", f.Description());
          b.Add("present", present);
        });
      }
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto features = kelcpu::KelCpuInstance().Processor(i)->Features();
      for (const SetRow& r : kSets) {
        auto set = ((*features).*r.get)();
        if (!set->Available()->Value()) {
          t.Line(r.label, "none");
          continue;
        }
        std::vector<std::string> lines(1);
        KnownBits(i, r, *set, [&](uint8_t, const kelcpu::ICpuFeature& f, bool present) {
          if (!present) return;
          if (lines.back().size() + f.ShortName().size() > 60) lines.emplace_back();
          lines.back() += (lines.back().empty() ? "" : " ") + f.ShortName();
        });
        if (lines.front().empty()) lines.front() = "(none of the known ones)";
        t.Block(r.label, lines);
      }
    },
}};

}  // namespace
}  // namespace cpuinfo
