#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

const RegisterSection kVendor{{
    10,
    SectionScope::Processor,
    "vendor",
    Always,
    [](kelcpu::ProcessorIndex i) {
      auto v = kelcpu::KelCpuInstance().Processor(i)->Vendor();
      Json j = Json::MakeObject();
      j.Add("index", uint32_t{v->Index()});
      j.Add("id", v->VendorId());
      j.Add("company", v->CompanyName());
      j.Add("featureStyle", uint32_t{v->FeatureStyle()});
      j.Add("cacheStyle", uint32_t{v->CacheStyle()});
      return j;
    },
    [](kelcpu::ProcessorIndex i, TextReport& t) {
      auto v = kelcpu::KelCpuInstance().Processor(i)->Vendor();
      t.Line("Vendor", v->CompanyName() + " (" + v->VendorId() + ")");
    },
}};

}  // namespace
}  // namespace cpuinfo
