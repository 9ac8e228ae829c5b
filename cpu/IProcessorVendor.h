#pragma once
// Who made a processor: the vendor id of leaf 0, the company and the vendor's styles.

#include <cstdint>
#include <string>

#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorVendor : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750004ULL, 0x0000000000000001ULL};
  virtual std::string VendorId() const = 0;
  virtual std::string CompanyName() const = 0;
  virtual uint8_t FeatureStyle() const = 0;
  virtual uint8_t CacheStyle() const = 0;
  virtual uint8_t Index() const = 0;
};

}  // namespace kelcpu
