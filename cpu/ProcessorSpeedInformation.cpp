#include "cpu/ProcessorSpeedInformation.h"

#include "cpu/CpuSpeedThread.h"
#include "cpu/KelCpu.h"
#include "cpu/MhzNormalisation.h"
#include "cpu/ProcessorCache.h"
#include "cpu/ProcessorVendor.h"
#include "cpu/tables/RatingTables.h"

namespace kelcpu {
namespace {

uint32_t MeasureMhz() {
  TCpuSpeedThread worker;
  worker.WaitFor();
  return worker.FrequencyMhz();
}

uint32_t Level2CacheBytes(ProcessorIndex processor) {
  return KelCpuInstance().Processor(processor)->Cache()->Level2()->Size()->Value();
}

}  // namespace

TProcessorSpeedInformation::TProcessorSpeedInformation(ProcessorIndex processor)
    : processor_(processor), measuredMhz_(MeasureMhz()), normalisedMhz_(NormaliseMhz(measuredMhz_)) {}

// The cache is read only for AMD processors, the only ones rated.
std::string TProcessorSpeedInformation::ModelRating() const {
  const uint8_t vendor = KelCpuInstance().Processor(processor_)->Vendor()->Index();
  if (vendor != VendorAmd) return {};
  return ModelRatingFor(vendor, normalisedMhz_, Level2CacheBytes(processor_));
}

}  // namespace kelcpu
