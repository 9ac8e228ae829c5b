#include "cpu/ProcessorInformation.h"

#include "cpu/CpuidInformation.h"
#include "cpu/ProcessorCache.h"
#include "cpu/ProcessorErrata.h"
#include "cpu/ProcessorFeatures.h"
#include "cpu/ProcessorName.h"
#include "cpu/ProcessorSerial.h"
#include "cpu/ProcessorSignature.h"
#include "cpu/ProcessorSpeedInformation.h"
#include "cpu/ProcessorTopology.h"
#include "cpu/ProcessorUsage.h"
#include "cpu/ProcessorVendor.h"

namespace kelcpu {

Ref<IProcessorCache> TProcessorInformation::Cache() const { return Make<IProcessorCache, TProcessorCache>(index_); }

Ref<IProcessorCpuid> TProcessorInformation::Cpuid() const { return Make<IProcessorCpuid, TProcessorCpuid>(index_); }
Ref<IProcessorErrata> TProcessorInformation::Errata() const { return Make<IProcessorErrata, TProcessorErrata>(index_); }

Ref<IProcessorFeatures> TProcessorInformation::Features() const {
  return Make<IProcessorFeatures, TProcessorFeatures>(index_);
}

Ref<IProcessorName> TProcessorInformation::Name() const { return Make<IProcessorName, TProcessorName>(index_); }

Ref<IProcessorTopology> TProcessorInformation::Topology() const {
  return Make<IProcessorTopology, TProcessorTopology>(index_);
}

Ref<IProcessorSerial> TProcessorInformation::Serial() const { return Make<IProcessorSerial, TProcessorSerial>(index_); }

Ref<IProcessorSignature> TProcessorInformation::Signature() const {
  return Make<IProcessorSignature, TProcessorSignature>(index_);
}
Ref<IProcessorSpeedInformation> TProcessorInformation::Speed() const {
  return Make<IProcessorSpeedInformation, TProcessorSpeedInformation>(index_);
}
Ref<IProcessorUsage> TProcessorInformation::Usage() const { return Make<IProcessorUsage, TProcessorUsage>(index_); }
Ref<IProcessorVendor> TProcessorInformation::Vendor() const { return Make<IProcessorVendor, TProcessorVendor>(index_); }

}  // namespace kelcpu
