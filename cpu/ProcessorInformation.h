#pragma once
// One processor's entry to every topic; each call builds a new topic object.

#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorCpuid;
class IProcessorUsage;

class IProcessorInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750002ULL, 0x0000000000000001ULL};
  virtual Ref<IProcessorCpuid> Cpuid() const = 0;
  virtual Ref<IProcessorUsage> Usage() const = 0;
};

class TProcessorInformation final : public TInterfacedObject<IProcessorInformation> {
 public:
  explicit TProcessorInformation(ProcessorIndex index) : index_(index) {}
  Ref<IProcessorCpuid> Cpuid() const override;
  Ref<IProcessorUsage> Usage() const override;

 private:
  ProcessorIndex index_;
};

}  // namespace kelcpu
