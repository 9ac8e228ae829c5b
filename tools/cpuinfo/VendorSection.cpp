/*
 * Builds the per-processor vendor section: Read copies the vendor's index, identifier, company
 * name and two style numbers. JSON writes all five, and text shows the company with the identifier
 * in parentheses.
 */
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

struct Vendor {
  uint32_t index;
  std::string id, company;
  uint32_t featureStyle, cacheStyle;
};

Vendor Read(kelcpu::ProcessorIndex i) {
  auto v = kelcpu::KelCpuInstance().Processor(i)->Vendor();
  return {v->Index(), v->VendorId(), v->CompanyName(), v->FeatureStyle(), v->CacheStyle()};
}

Json ToJson(const Vendor& v) {
  Json j = Json::MakeObject();
  j.Add("index", v.index);
  j.Add("id", v.id);
  j.Add("company", v.company);
  j.Add("featureStyle", v.featureStyle);
  j.Add("cacheStyle", v.cacheStyle);
  return j;
}

void ToText(const Vendor& v, TextReport& t) { t.Line("Vendor", v.company + " (" + v.id + ")"); }

}  // namespace

extern const SectionCode kVendorSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo
