#include "cpu/ProcessorCount.h"

#include "cpu/SystemTopology.h"
#include "platform/CpuHost.h"

namespace kelcpu {

Ref<ICpuNumber> TProcessorCount::Available() const { return CpuNumber(zelvo::platform::CpuHost().ProcessorCount()); }

// Each physical package counts once, with the logical processors its APIC ids show (or its leaves,
// where the system shows one processor of it): adding every processor's siblings counted a package
// as often as the system lists its processors.
Ref<ICpuNumber> TProcessorCount::Logical() const { return CpuNumber(SystemTopology().Logical()); }

Ref<ICpuNumber> TProcessorCount::Packages() const { return CpuNumber(SystemTopology().Packages()); }

}  // namespace kelcpu
