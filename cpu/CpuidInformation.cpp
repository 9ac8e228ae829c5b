/*
 * Each range object keeps a Cpuid of that range's base leaf, and answers both Available and
 * MaximumLeaf from it.
 */
#include "cpu/CpuidInformation.h"

namespace kelcpu {

TCpuidInformation::TCpuidInformation(ProcessorIndex processor, TCpuidRange range)
    : processor_(processor), range_(range), base_(Cpuid(processor, CpuidRangeBase(range))) {}

// Each call builds a new object with a new Cpuid of the base leaf; the three accessors differ only
// in the range.
Ref<ICpuidInformation> TProcessorCpuid::Standard() const {
  return Make<ICpuidInformation, TCpuidInformation>(processor_, TCpuidRange::Standard);
}
Ref<ICpuidInformation> TProcessorCpuid::Extended() const {
  return Make<ICpuidInformation, TCpuidInformation>(processor_, TCpuidRange::Extended);
}
Ref<ICpuidInformation> TProcessorCpuid::Transmeta() const {
  return Make<ICpuidInformation, TCpuidInformation>(processor_, TCpuidRange::Transmeta);
}

}  // namespace kelcpu
