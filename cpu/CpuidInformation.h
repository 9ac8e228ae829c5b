#pragma once
#include "cpu/Cpuid.h"

namespace kelcpu {

// Whether a processor offers a leaf range, and up to which leaf.
class ICpuidInformation : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750003ULL, 0x0000000000000003ULL};
  virtual Ref<ICpuBoolean> Available() const = 0;
  // The highest leaf of the range; 0 when the processor lacks the range.
  virtual Ref<ICpuNumber> MaximumLeaf() const = 0;
};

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

// Which ranges a processor offers.
class IProcessorCpuid : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750003ULL, 0x0000000000000004ULL};
  virtual Ref<ICpuidInformation> Standard() const = 0;
  virtual Ref<ICpuidInformation> Extended() const = 0;
  virtual Ref<ICpuidInformation> Transmeta() const = 0;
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
