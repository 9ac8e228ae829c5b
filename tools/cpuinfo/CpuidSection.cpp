/*
 * Reports, for one processor, whether each CPUID leaf range in kRanges exists and its highest
 * leaf. Read calls each row's member-function pointer on the processor's CPUID object and stores
 * the result at the row's index. ToJson and ToText use that index to look up the key and label.
 */
#include <array>

#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct RangeRow {
  const char* key;
  const char* label;
  // A pointer to a const member function of IProcessorCpuid; Read calls it on the processor's
  // object.
  kelcpu::Ref<kelcpu::ICpuidInformation> (kelcpu::IProcessorCpuid::*get)() const;
};

constexpr RangeRow kRanges[] = {
    {"standard", "Standard leaves", &kelcpu::IProcessorCpuid::Standard},
    {"extended", "Extended leaves", &kelcpu::IProcessorCpuid::Extended},
    {"transmeta", "Transmeta leaves", &kelcpu::IProcessorCpuid::Transmeta},
};
static_assert(std::size(kRanges) == 3, "kRanges has a row too many or too few");

struct Range {
  bool available;
  kelcpu::Ref<kelcpu::ICpuNumber> maximumLeaf;
};
using Ranges = std::array<Range, std::size(kRanges)>;

Ranges Read(kelcpu::ProcessorIndex i) {
  auto cpuid = kelcpu::KelCpuInstance().Processor(i)->Cpuid();
  Ranges out;
  for (size_t r = 0; r < out.size(); ++r) {
    // The row's member pointer is applied with .* to the object the Ref points at.
    auto info = ((*cpuid).*kRanges[r].get)();
    out[r] = {info->Available()->Value(), info->MaximumLeaf()};
  }
  return out;
}

Json ToJson(const Ranges& ranges) {
  Json j = Json::MakeObject();
  for (size_t r = 0; r < ranges.size(); ++r) {
    Json& range = j.Add(kRanges[r].key, Json::MakeObject());
    range.Add("available", ranges[r].available);
    range.Add("maximumLeaf", ranges[r].maximumLeaf->Value());
  }
  return j;
}

void ToText(const Ranges& ranges, TextReport& t) {
  for (size_t r = 0; r < ranges.size(); ++r)
    t.Line(kRanges[r].label, ranges[r].available ? "up to " + ranges[r].maximumLeaf->AsHex() : "none");
}

}  // namespace

extern const SectionCode kCpuidSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
