#include "Report.h"

#include <algorithm>
#include <array>
#include <string>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

// Where a section stands: once before the processors, once a processor, or once after them.
enum class Place { BeforeProcessors, EachProcessor, AfterProcessors };

struct SectionRow {
  const char* key;
  Place place;
  bool (*enabled)(const ReportOptions&);
  const SectionCode* code;
};

constexpr bool Always(const ReportOptions&) { return true; }
constexpr bool WithSpeed(const ReportOptions& o) { return o.speed; }
// The load is this machine's, so a replayed dump has none.
constexpr bool WithLoad(const ReportOptions& o) { return o.load && !o.replay; }
constexpr bool WithSystem(const ReportOptions& o) { return o.system; }

// The report's sections in the order they are shown.
constexpr auto kSections = std::to_array<SectionRow>({
    {"processorCount", Place::BeforeProcessors, Always, &kProcessorCountSection},
    {"vendor", Place::EachProcessor, Always, &kVendorSection},
    {"signature", Place::EachProcessor, Always, &kSignatureSection},
    {"name", Place::EachProcessor, Always, &kNameSection},
    {"cpuid", Place::EachProcessor, Always, &kCpuidSection},
    {"features", Place::EachProcessor, Always, &kFeaturesSection},
    {"caches", Place::EachProcessor, Always, &kCachesSection},
    {"serial", Place::EachProcessor, Always, &kSerialSection},
    {"errata", Place::EachProcessor, Always, &kErrataSection},
    {"speed", Place::EachProcessor, WithSpeed, &kSpeedSection},
    {"load", Place::AfterProcessors, WithLoad, &kLoadSection},
    {"system", Place::AfterProcessors, WithSystem, &kSystemSection},
});
static_assert(kSections.size() == 12, "kSections has a row too many or too few");

template <class Visit>
void ForEachSection(Place place, const ReportOptions& o, Visit visit) {
  for (const SectionRow& row : kSections)
    if (row.place == place && row.enabled(o)) visit(row);
}

}  // namespace

std::string MakeReport(const ReportOptions& o) {
  const uint32_t count = kelcpu::KelCpuInstance().ProcessorCount()->Available()->Value();
  const uint32_t shown = std::min<uint32_t>(count, 256);  // processor indexes are 8-bit

  if (o.json) {
    Json root = Json::MakeObject();
    auto machine = [&](const SectionRow& s) { root.Add(s.key, s.code->json(0)); };
    ForEachSection(Place::BeforeProcessors, o, machine);
    Json& processors = root.Add("processors", Json::MakeArray());
    for (uint32_t i = 0; i < shown; ++i) {
      Json& p = processors.Push(Json::MakeObject());
      p.Add("index", i);
      ForEachSection(Place::EachProcessor, o,
                     [&](const SectionRow& s) { p.Add(s.key, s.code->json(static_cast<kelcpu::ProcessorIndex>(i))); });
    }
    ForEachSection(Place::AfterProcessors, o, machine);
    return root.Dump() + '\n';
  }
  TextReport text;
  auto machine = [&](const SectionRow& s) { s.code->text(0, text); };
  ForEachSection(Place::BeforeProcessors, o, machine);
  for (uint32_t i = 0; i < shown; ++i) {
    text.Heading("Processor " + std::to_string(i));
    ForEachSection(Place::EachProcessor, o,
                   [&](const SectionRow& s) { s.code->text(static_cast<kelcpu::ProcessorIndex>(i), text); });
  }
  ForEachSection(Place::AfterProcessors, o, machine);
  return text.Render();
}

}  // namespace cpuinfo
