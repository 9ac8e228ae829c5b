#include "cpu/ProcessorInformation.h"

#include "cpu/CpuidInformation.h"
#include "cpu/ProcessorCache.h"
#include "cpu/ProcessorFeatures.h"
#include "cpu/ProcessorName.h"
#include "cpu/ProcessorSignature.h"
#include "cpu/ProcessorVendor.h"
#include "cpuload/ProcessorUsage.h"

namespace kelcpu {

Ref<IProcessorCache> TProcessorInformation::Cache() const { return Make<IProcessorCache, TProcessorCache>(index_); }

Ref<IProcessorCpuid> TProcessorInformation::Cpuid() const { return Make<IProcessorCpuid, TProcessorCpuid>(index_); }

Ref<IProcessorFeatures> TProcessorInformation::Features() const {
  return Make<IProcessorFeatures, TProcessorFeatures>(index_);
}

Ref<IProcessorName> TProcessorInformation::Name() const { return Make<IProcessorName, TProcessorName>(index_); }

Ref<IProcessorSignature> TProcessorInformation::Signature() const {
  return Make<IProcessorSignature, TProcessorSignature>(index_);
}
Ref<IProcessorUsage> TProcessorInformation::Usage() const { return Make<IProcessorUsage, TProcessorUsage>(index_); }
Ref<IProcessorVendor> TProcessorInformation::Vendor() const { return Make<IProcessorVendor, TProcessorVendor>(index_); }

}  // namespace kelcpu
