#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

// Each measurement blocks for about 200 ms.
const RegisterSection kSpeed{{
    90,
    SectionScope::Processor,
    "speed",
    [](const ReportOptions& o) { return o.speed; },
    [](kelcpu::ProcessorIndex i) {
      auto s = kelcpu::KelCpuInstance().Processor(i)->Speed();
      Json j = Json::MakeObject();
      j.Add("measured", s->MeasuredSpeed()->Value());
      j.Add("normalised", s->NormalisedSpeed()->Value());
      j.Add("rating", s->ModelRating());
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto s = kelcpu::KelCpuInstance().Processor(i)->Speed();
      const std::string rating = s->ModelRating();
      t.Line("Speed", s->NormalisedSpeed()->AsFrequency() + " (measured " + s->MeasuredSpeed()->AsDecimal() + " MHz)" +
                          (rating.empty() ? "" : ", rated " + rating));
    },
}};

}  // namespace
}  // namespace cpuinfo
