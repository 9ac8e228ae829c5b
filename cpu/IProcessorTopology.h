#pragma once
// Where a logical processor sits: its package, how many logical processors and cores the package
// has, and how many threads a core runs.

#include <string>

#include "cpu/ICpuNumber.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorTopology : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750064ULL, 0x0000000000000001ULL};
  virtual Ref<ICpuNumber> ApicId() const = 0;
  // The APIC id with the bits below the package's id shifted out.
  virtual Ref<ICpuNumber> Package() const = 0;
  virtual Ref<ICpuNumber> LogicalPerPackage() const = 0;
  virtual Ref<ICpuNumber> CoresPerPackage() const = 0;
  virtual Ref<ICpuNumber> ThreadsPerCore() const = 0;
  // "Performance" or "Efficient" on a hybrid processor; empty elsewhere.
  virtual std::string CoreType() const = 0;
  // "leaf 1", "leaf 0xB", "leaf 0x1F" or "leaves 0x80000008/0x8000001E".
  virtual std::string Source() const = 0;
};

}  // namespace kelcpu
