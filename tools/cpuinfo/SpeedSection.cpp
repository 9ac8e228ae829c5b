/*
 * Builds the per-processor speed section: it keeps the measured and normalised speeds and the
 * model rating.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct Speed {
  kelcpu::Ref<kelcpu::ICpuNumber> measured, normalised;
  std::string rating;
};

// The measurement blocks for about 200 ms.
Speed Read(kelcpu::ProcessorIndex i) {
  auto s = kelcpu::KelCpuInstance().Processor(i)->Speed();
  return {s->MeasuredSpeed(), s->NormalisedSpeed(), s->ModelRating()};
}

Json ToJson(const Speed& s) {
  Json j = Json::MakeObject();
  j.Add("measured", s.measured->Value());
  j.Add("normalised", s.normalised->Value());
  j.Add("rating", s.rating);
  return j;
}

void ToText(const Speed& s, TextReport& t) {
  // The normalised speed leads as a frequency, and the measured figure follows in MHz. ", rated
  // ..." is appended only when the rating string is non-empty.
  t.Line("Speed", s.normalised->AsFrequency() + " (measured " + s.measured->AsDecimal() + " MHz)" +
                      (s.rating.empty() ? "" : ", rated " + s.rating));
}

}  // namespace

extern const SectionCode kSpeedSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
