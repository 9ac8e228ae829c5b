#pragma once
// How fast a processor runs: measured once, at construction, and rounded to the customary
// frequency; AMD processors also get the model rating they were sold with.

#include <string>

#include "cpu/CpuNumber.h"
#include "cpu/IProcessorSpeedInformation.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

// Blocks the constructing thread for about 200 ms while a worker measures. The worker runs on
// whichever processor the system gives it; the context serves only the rating.
class TProcessorSpeedInformation final : public TInterfacedObject<IProcessorSpeedInformation> {
 public:
  explicit TProcessorSpeedInformation(const TProcessorContext& context);
  Ref<ICpuNumber> MeasuredSpeed() const override { return CpuNumber(measuredMhz_); }
  Ref<ICpuNumber> NormalisedSpeed() const override { return CpuNumber(normalisedMhz_); }
  std::string ModelRating() const override;

 private:
  TProcessorContext context_;
  uint32_t measuredMhz_;
  uint32_t normalisedMhz_;
};

}  // namespace kelcpu
