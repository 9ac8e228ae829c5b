#pragma once
// How fast a processor runs, and the model rating AMD processors were sold with.

#include <string>

#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorSpeedInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750007ULL, 0x0000000000000001ULL};
  virtual Ref<ICpuNumber> MeasuredSpeed() const = 0;
  virtual Ref<ICpuNumber> NormalisedSpeed() const = 0;
  // "1800+", or empty when the processor has no rating.
  virtual std::string ModelRating() const = 0;
};

}  // namespace kelcpu
