#pragma once
// One processor's entry to every topic; each call builds a new topic object.

#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorCache;
class IProcessorCpuid;
class IProcessorFeatures;
class IProcessorName;
class IProcessorSignature;
class IProcessorUsage;
class IProcessorVendor;

class IProcessorInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750002ULL, 0x0000000000000001ULL};
  virtual Ref<IProcessorCache> Cache() const = 0;
  virtual Ref<IProcessorCpuid> Cpuid() const = 0;
  virtual Ref<IProcessorFeatures> Features() const = 0;
  virtual Ref<IProcessorName> Name() const = 0;
  virtual Ref<IProcessorSignature> Signature() const = 0;
  virtual Ref<IProcessorUsage> Usage() const = 0;
  virtual Ref<IProcessorVendor> Vendor() const = 0;
};

class TProcessorInformation final : public TInterfacedObject<IProcessorInformation> {
 public:
  explicit TProcessorInformation(ProcessorIndex index) : index_(index) {}
  Ref<IProcessorCache> Cache() const override;
  Ref<IProcessorCpuid> Cpuid() const override;
  Ref<IProcessorFeatures> Features() const override;
  Ref<IProcessorName> Name() const override;
  Ref<IProcessorSignature> Signature() const override;
  Ref<IProcessorUsage> Usage() const override;
  Ref<IProcessorVendor> Vendor() const override;

 private:
  ProcessorIndex index_;
};

}  // namespace kelcpu
