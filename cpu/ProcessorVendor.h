#pragma once
#include <string>

#include "cpu/IProcessorVendor.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/VendorTable.h"

namespace kelcpu {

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
