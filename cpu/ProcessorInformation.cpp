#include "cpu/ProcessorInformation.h"

#include "cpu/CpuidInformation.h"

namespace kelcpu {

Ref<IProcessorCpuid> TProcessorInformation::Cpuid() const { return Make<IProcessorCpuid, TProcessorCpuid>(index_); }

}  // namespace kelcpu
