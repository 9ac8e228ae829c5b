#pragma once
// One feature register of a processor: whether it exists, how many bits the library knows in it,
// and its features by bit or by short name.

#include <string_view>

#include "cpu/ICpuBoolean.h"
#include "cpu/ICpuFeature.h"
#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuFeatureSet : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750061ULL, 0x0000000000000003ULL};
  // Asks the processor anew on every call.
  virtual Ref<ICpuBoolean> Available() const = 0;
  virtual Ref<ICpuNumber> Count() const = 0;
  virtual Ref<ICpuFeature> ByBit(uint8_t bitIndex) const = 0;
  virtual Ref<ICpuFeature> ByName(std::string_view name) const = 0;
};

}  // namespace kelcpu
