#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct RangeRow {
  const char* key;
  const char* label;
  kelcpu::Ref<kelcpu::ICpuidInformation> (kelcpu::IProcessorCpuid::*get)() const;
};

constexpr RangeRow kRanges[] = {
    {"standard", "Standard leaves", &kelcpu::IProcessorCpuid::Standard},
    {"extended", "Extended leaves", &kelcpu::IProcessorCpuid::Extended},
    {"transmeta", "Transmeta leaves", &kelcpu::IProcessorCpuid::Transmeta},
};

const RegisterSection kCpuid{{
    40,
    SectionScope::Processor,
    "cpuid",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto ranges = kelcpu::KelCpuInstance().Processor(i)->Cpuid();
      Json j = Json::MakeObject();
      for (const RangeRow& r : kRanges) {
        auto info = ((*ranges).*r.get)();
        Json& range = j.Add(r.key, Json::MakeObject());
        range.Add("available", info->Available()->Value());
        range.Add("maximumLeaf", info->MaximumLeaf()->Value());
      }
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto ranges = kelcpu::KelCpuInstance().Processor(i)->Cpuid();
      for (const RangeRow& r : kRanges) {
        auto info = ((*ranges).*r.get)();
        t.Line(r.label, info->Available()->Value() ? "up to " + info->MaximumLeaf()->AsHex() : "none");
      }
    },
}};

}  // namespace
}  // namespace cpuinfo
