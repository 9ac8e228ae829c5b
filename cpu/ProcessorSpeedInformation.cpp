/*
 * Measures the clock speed once, at construction, by running the speed thread and waiting for it
 * to finish. The normalised value is derived from that measurement, and the AMD rating combines it
 * with the level-2 cache size.
 */
#include "cpu/ProcessorSpeedInformation.h"

#include "cpu/CpuSpeedThread.h"
#include "cpu/MhzNormalisation.h"
#include "cpu/ModelRating.h"
#include "cpu/ProcessorCache.h"

namespace kelcpu {
namespace {

uint32_t MeasureMhz() {
  TCpuSpeedThread worker;
  worker.WaitFor();
  return worker.FrequencyMhz();
}

uint32_t Level2CacheBytes(const TProcessorContext& context) {
  return Make<IProcessorCache, TProcessorCache>(context)->Level2()->Size()->Value();
}

}  // namespace

// normalisedMhz_ is computed from measuredMhz_, so it relies on measuredMhz_ being declared before
// it.
TProcessorSpeedInformation::TProcessorSpeedInformation(const TProcessorContext& context)
    : context_(context), measuredMhz_(MeasureMhz()), normalisedMhz_(NormaliseMhz(measuredMhz_)) {}

// The cache is read only for AMD processors, the only ones rated.
std::string TProcessorSpeedInformation::ModelRating() const {
  if (context_.Vendor != VendorAmd) return {};
  return ModelRatingFor(context_.Vendor, normalisedMhz_, Level2CacheBytes(context_));
}

}  // namespace kelcpu
