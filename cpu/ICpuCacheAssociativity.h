#pragma once
// How many places of a cache a line may go to.

#include <string>

#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuCacheAssociativity : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750062ULL, 0x0000000000000001ULL};
  // The 4-bit code of the extended leaves (0, 1, 2, 4, 6, 8 or 15 for the first seven); 255 for a
  // way count that code cannot express.
  virtual Ref<ICpuNumber> Encoding() const = 0;
  virtual std::string AsText() const = 0;
};

}  // namespace kelcpu
