#pragma once
#include <string>

#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/VendorTable.h"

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

// Keeps only the vendor index that the context read from leaf 0.
class TProcessorVendor final : public TInterfacedObject<IProcessorVendor> {
 public:
  explicit TProcessorVendor(const TProcessorContext& context) : processor_(context.Processor), index_(context.Vendor) {}
  std::string VendorId() const override { return std::string(VendorInfo(index_).VendorId); }
  std::string CompanyName() const override { return std::string(VendorInfo(index_).CompanyName); }
  uint8_t FeatureStyle() const override { return VendorInfo(index_).FeatureStyle; }
  uint8_t CacheStyle() const override { return VendorInfo(index_).CacheStyle; }
  uint8_t Index() const override { return index_; }

 private:
  // Kept as the object's identity; every answer comes from the vendor index.
  [[maybe_unused]] ProcessorIndex processor_;
  uint8_t index_;
};

}  // namespace kelcpu
