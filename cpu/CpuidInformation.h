#pragma once
// Whether a processor offers a leaf range, and up to which leaf, read from the range's base leaf.

#include "cpu/Cpuid.h"
#include "cpu/ICpuidInformation.h"
#include "cpu/IProcessorCpuid.h"

namespace kelcpu {

class TCpuidInformation final : public TInterfacedObject<ICpuidInformation> {
 public:
  TCpuidInformation(ProcessorIndex processor, TCpuidRange range);
  Ref<ICpuBoolean> Available() const override { return CpuBoolean(base_->Available()->Value()); }
  Ref<ICpuNumber> MaximumLeaf() const override { return base_->Eax(); }

 private:
  // Kept as the object's identity; every answer comes from the range's base leaf.
  [[maybe_unused]] ProcessorIndex processor_;
  [[maybe_unused]] TCpuidRange range_;
  Ref<ICpuid> base_;
};

class TProcessorCpuid final : public TInterfacedObject<IProcessorCpuid> {
 public:
  explicit TProcessorCpuid(ProcessorIndex processor) : processor_(processor) {}
  Ref<ICpuidInformation> Standard() const override;
  Ref<ICpuidInformation> Extended() const override;
  Ref<ICpuidInformation> Transmeta() const override;

 private:
  ProcessorIndex processor_;
};

}  // namespace kelcpu
