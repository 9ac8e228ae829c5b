#pragma once
// How many processors the system has: as it reports them, and as packages and their logical
// processors.

#include "cpu/CpuNumber.h"
#include "cpu/IProcessorCount.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class TProcessorCount final : public TInterfacedObject<IProcessorCount> {
 public:
  Ref<ICpuNumber> Available() const override;
  Ref<ICpuNumber> Logical() const override;
  Ref<ICpuNumber> Packages() const override;
};

}  // namespace kelcpu
