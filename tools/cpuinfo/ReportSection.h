#pragma once
// What one section of the report is: it reads its data once for a processor (or for the machine)
// and renders that data either as JSON or as text. The order of the sections is in Report.cpp.

#include "Json.h"
#include "TextReport.h"
#include "cpu/KelCpuBase.h"

namespace cpuinfo {

struct SectionCode {
  Json (*json)(kelcpu::ProcessorIndex);
  void (*text)(kelcpu::ProcessorIndex, TextReport&);
};

// Read: ProcessorIndex -> Data; ToJson: const Data& -> Json; ToText: (const Data&, TextReport&).
template <auto Read, auto ToJson, auto ToText>
constexpr SectionCode MakeSection() {
  return {[](kelcpu::ProcessorIndex i) { return ToJson(Read(i)); },
          [](kelcpu::ProcessorIndex i, TextReport& t) { ToText(Read(i), t); }};
}

// Every section, each defined in its own file. Machine sections are read with processor 0.
extern const SectionCode kProcessorCountSection;
extern const SectionCode kVendorSection;
extern const SectionCode kSignatureSection;
extern const SectionCode kNameSection;
extern const SectionCode kCpuidSection;
extern const SectionCode kFeaturesSection;
extern const SectionCode kCachesSection;
extern const SectionCode kCacheLevelsSection;
extern const SectionCode kTopologySection;
extern const SectionCode kSerialSection;
extern const SectionCode kErrataSection;
extern const SectionCode kSpeedSection;
extern const SectionCode kLoadSection;
extern const SectionCode kSystemSection;

}  // namespace cpuinfo
