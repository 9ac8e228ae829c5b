/*
 * Builds each topic object for one processor index. Topics that depend on the vendor get a context
 * from Context(), which runs leaf 0 again each time, so asking for two topics executes leaf 0
 * twice. Cpuid and Usage take only the index and run no leaf 0.
 */
#include "cpu/ProcessorInformation.h"

#include "cpu/CpuidInformation.h"
#include "cpu/ProcessorCache.h"
#include "cpu/ProcessorContext.h"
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

// Nothing is stored between calls, so each vendor-dependent topic below costs one leaf-0 execution
// on this processor before its own work.
TProcessorContext TProcessorInformation::Context() const { return ProcessorContextOf(index_); }

// The cache object decides between descriptor bytes and extended leaves from this context's vendor
// as it is built.
Ref<IProcessorCache> TProcessorInformation::Cache() const { return Make<IProcessorCache, TProcessorCache>(Context()); }

Ref<IProcessorCpuid> TProcessorInformation::Cpuid() const { return Make<IProcessorCpuid, TProcessorCpuid>(index_); }

Ref<IProcessorErrata> TProcessorInformation::Errata() const {
  return Make<IProcessorErrata, TProcessorErrata>(Context());
}

Ref<IProcessorFeatures> TProcessorInformation::Features() const {
  return Make<IProcessorFeatures, TProcessorFeatures>(Context());
}

Ref<IProcessorName> TProcessorInformation::Name() const { return Make<IProcessorName, TProcessorName>(Context()); }

Ref<IProcessorTopology> TProcessorInformation::Topology() const {
  return Make<IProcessorTopology, TProcessorTopology>(Context());
}

Ref<IProcessorSerial> TProcessorInformation::Serial() const {
  return Make<IProcessorSerial, TProcessorSerial>(Context());
}

Ref<IProcessorSignature> TProcessorInformation::Signature() const {
  return Make<IProcessorSignature, TProcessorSignature>(Context());
}

// Building the speed object runs the measurement, so this call itself blocks until the measurement
// finishes.
Ref<IProcessorSpeedInformation> TProcessorInformation::Speed() const {
  return Make<IProcessorSpeedInformation, TProcessorSpeedInformation>(Context());
}

// Usage needs no vendor, so no leaf 0 is executed here.
Ref<IProcessorUsage> TProcessorInformation::Usage() const { return Make<IProcessorUsage, TProcessorUsage>(index_); }

Ref<IProcessorVendor> TProcessorInformation::Vendor() const {
  return Make<IProcessorVendor, TProcessorVendor>(Context());
}

}  // namespace kelcpu
