#pragma once
// One processor's entry to every topic; each call builds a new topic object, and a topic that
// depends on the vendor gets it read once, as it is built.

#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorCache;
class IProcessorCpuid;
class IProcessorErrata;
class IProcessorFeatures;
class IProcessorName;
class IProcessorSerial;
class IProcessorSignature;
class IProcessorSpeedInformation;
class IProcessorTopology;
class IProcessorUsage;
class IProcessorVendor;
struct TProcessorContext;

class IProcessorInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750002ULL, 0x0000000000000001ULL};
  virtual Ref<IProcessorCache> Cache() const = 0;
  virtual Ref<IProcessorCpuid> Cpuid() const = 0;
  virtual Ref<IProcessorErrata> Errata() const = 0;
  virtual Ref<IProcessorFeatures> Features() const = 0;
  virtual Ref<IProcessorName> Name() const = 0;
  virtual Ref<IProcessorSerial> Serial() const = 0;
  virtual Ref<IProcessorSignature> Signature() const = 0;
  virtual Ref<IProcessorSpeedInformation> Speed() const = 0;
  virtual Ref<IProcessorUsage> Usage() const = 0;
  virtual Ref<IProcessorVendor> Vendor() const = 0;
  // Package, cores and threads; after the ten old accessors.
  virtual Ref<IProcessorTopology> Topology() const = 0;
};

class TProcessorInformation final : public TInterfacedObject<IProcessorInformation> {
 public:
  explicit TProcessorInformation(ProcessorIndex index) : index_(index) {}
  Ref<IProcessorCache> Cache() const override;
  Ref<IProcessorCpuid> Cpuid() const override;
  Ref<IProcessorErrata> Errata() const override;
  Ref<IProcessorFeatures> Features() const override;
  Ref<IProcessorName> Name() const override;
  Ref<IProcessorSerial> Serial() const override;
  Ref<IProcessorSignature> Signature() const override;
  // Measures anew: blocks for about 200 ms.
  Ref<IProcessorSpeedInformation> Speed() const override;
  Ref<IProcessorUsage> Usage() const override;
  Ref<IProcessorVendor> Vendor() const override;
  Ref<IProcessorTopology> Topology() const override;

 private:
  // Reads leaf 0 anew.
  TProcessorContext Context() const;
  ProcessorIndex index_;
};

}  // namespace kelcpu
