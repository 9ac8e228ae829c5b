#include "cpu/ProcessorInformation.h"

#include "cpu/CpuidInformation.h"
#include "cpuload/ProcessorUsage.h"

namespace kelcpu {

Ref<IProcessorCpuid> TProcessorInformation::Cpuid() const { return Make<IProcessorCpuid, TProcessorCpuid>(index_); }

Ref<IProcessorUsage> TProcessorInformation::Usage() const { return Make<IProcessorUsage, TProcessorUsage>(index_); }

}  // namespace kelcpu
