#pragma once
// What a processor is called: its brand string when it reports a complete one, or else its
// vendor's model-name lookup.

#include <string>

#include "cpu/ICpuBoolean.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorName : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750005ULL, 0x0000000000000001ULL};
  // The brand string without leading and trailing blanks and control characters, or the
  // lookup's name unchanged.
  virtual std::string AsText() const = 0;
  virtual Ref<ICpuBoolean> UsesLookup() const = 0;
};

}  // namespace kelcpu
