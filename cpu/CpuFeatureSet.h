#pragma once
// One feature register of a processor: whether it exists, how many bits the library knows in it,
// and its features by bit or by short name.

#include <string_view>

#include "cpu/CpuBoolean.h"
#include "cpu/CpuFeature.h"
#include "cpu/CpuNumber.h"
#include "cpu/FeatureSetDefinition.h"
#include "cpu/ICpuFeatureSet.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"

namespace kelcpu {

class TCpuFeatureSet final : public TInterfacedObject<ICpuFeatureSet> {
 public:
  TCpuFeatureSet(const TProcessorContext& context, uint8_t set);
  Ref<ICpuBoolean> Available() const override;
  Ref<ICpuNumber> Count() const override;
  Ref<ICpuFeature> ByBit(uint8_t bitIndex) const override;
  Ref<ICpuFeature> ByName(std::string_view name) const override;

 private:
  ProcessorIndex processor_;
  uint8_t set_;
  Ref<TFeatureSetDefinition> definition_;
};

}  // namespace kelcpu
