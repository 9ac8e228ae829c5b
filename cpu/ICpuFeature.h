#pragma once
// One feature bit of a processor: its bit, short name, description and whether it is set.

#include <string>

#include "cpu/ICpuBoolean.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuFeature : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750061ULL, 0x0000000000000001ULL};
  virtual uint8_t BitIndex() const = 0;
  virtual std::string ShortName() const = 0;
  virtual std::string Description() const = 0;
  // Whether the processor sets the bit; executes its leaf anew on every call.
  virtual Ref<ICpuBoolean> Present() const = 0;
};

}  // namespace kelcpu
