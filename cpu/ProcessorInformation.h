#pragma once
// One processor's entry to every topic; each call builds a new topic object, and a topic that
// depends on the vendor gets it read once, as it is built.

#include "cpu/IProcessorInformation.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

struct TProcessorContext;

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
