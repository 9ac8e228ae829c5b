#include "Report.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "MetricsReport.h"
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
    {"topology", Place::EachProcessor, Always, &kTopologySection},
    {"name", Place::EachProcessor, Always, &kNameSection},
    {"cpuid", Place::EachProcessor, Always, &kCpuidSection},
    {"features", Place::EachProcessor, Always, &kFeaturesSection},
    {"caches", Place::EachProcessor, Always, &kCachesSection},
    {"cacheLevels", Place::EachProcessor, Always, &kCacheLevelsSection},
    {"serial", Place::EachProcessor, Always, &kSerialSection},
    {"errata", Place::EachProcessor, Always, &kErrataSection},
    {"speed", Place::EachProcessor, WithSpeed, &kSpeedSection},
    {"load", Place::AfterProcessors, WithLoad, &kLoadSection},
    {"system", Place::AfterProcessors, WithSystem, &kSystemSection},
});
static_assert(kSections.size() == 14, "kSections has a row too many or too few");

// The JSON report's layout (docs/report-schema.json): raised when a member changes meaning or
// goes away, not when one is added.
constexpr int kJsonSchemaVersion = 1;

template <class Visit>
void ForEachSection(Place place, const ReportOptions& o, Visit visit) {
  for (const SectionRow& row : kSections)
    if (row.place == place && row.enabled(o)) visit(row);
}

// Runs one section; its failure becomes what `failed` makes of the error, in the section's place.
template <class Render, class Failed>
void Guarded(Render render, Failed failed, bool* sectionFailed) {
  try {
    render();
  } catch (const std::exception& e) {
    if (sectionFailed) *sectionFailed = true;
    failed(std::string(e.what()));
  }
}

Json ErrorJson(const std::string& what) {
  Json j = Json::MakeObject();
  j.Add("error", what);
  return j;
}

}  // namespace

std::string MakeReport(const ReportOptions& o, bool* sectionFailed) {
  if (o.metrics) return MakeMetricsReport(o, sectionFailed);
  const uint32_t count = kelcpu::KelCpuInstance().ProcessorCount()->Available()->Value();

  if (o.json) {
    Json root = Json::MakeObject();
    root.Add("schemaVersion", kJsonSchemaVersion);
    auto machine = [&](const SectionRow& s) {
      Guarded([&] { root.Add(s.key, s.code->json(0)); }, [&](const std::string& e) { root.Add(s.key, ErrorJson(e)); },
              sectionFailed);
    };
    ForEachSection(Place::BeforeProcessors, o, machine);
    Json& processors = root.Add("processors", Json::MakeArray());
    for (uint32_t i = 0; i < count; ++i) {
      Json& p = processors.Push(Json::MakeObject());
      p.Add("index", i);
      ForEachSection(Place::EachProcessor, o, [&](const SectionRow& s) {
        Guarded([&] { p.Add(s.key, s.code->json(static_cast<kelcpu::ProcessorIndex>(i))); },
                [&](const std::string& e) { p.Add(s.key, ErrorJson(e)); }, sectionFailed);
      });
    }
    ForEachSection(Place::AfterProcessors, o, machine);
    return root.Dump() + '\n';
  }
  TextReport text;
  // A failing section has printed nothing of itself: its data is read before anything is shown.
  const auto failedText = [&](const SectionRow& s) {
    return [&](const std::string& e) {
      text.Heading(s.key);
      text.Line("error", e);
    };
  };
  auto machine = [&](const SectionRow& s) { Guarded([&] { s.code->text(0, text); }, failedText(s), sectionFailed); };
  ForEachSection(Place::BeforeProcessors, o, machine);
  for (uint32_t i = 0; i < count; ++i) {
    text.Heading("Processor " + std::to_string(i));
    ForEachSection(Place::EachProcessor, o, [&](const SectionRow& s) {
      Guarded([&] { s.code->text(static_cast<kelcpu::ProcessorIndex>(i), text); }, failedText(s), sectionFailed);
    });
  }
  ForEachSection(Place::AfterProcessors, o, machine);
  return text.Render();
}

}  // namespace cpuinfo
