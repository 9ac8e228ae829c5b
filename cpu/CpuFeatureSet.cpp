/*
 * Answers for one feature register. Available checks that the set number is known and its leaf is
 * offered on the processor. Counts and lookups go through the TFeatureSetDefinition built at
 * construction. Each feature found is a fresh TCpuFeature carrying the processor, table row and
 * set.
 */
#include "cpu/CpuFeatureSet.h"

#include "cpu/Cpuid.h"

namespace kelcpu {

TCpuFeatureSet::TCpuFeatureSet(const TProcessorContext& context, uint8_t set)
    : processor_(context.Processor),
      set_(set),
      definition_(Make<TFeatureSetDefinition, TFeatureSetDefinition>(context, set)) {}

Ref<ICpuBoolean> TCpuFeatureSet::Available() const {
  const bool known = set_ >= FeatureSetStandard && set_ <= FeatureSetLast;
  return CpuBoolean(known && IsCpuidLeafAvailable(processor_, FeatureSetSource(set_).Leaf));
}

// A set whose leaf is missing counts 0, even though its definition knows bits.
Ref<ICpuNumber> TCpuFeatureSet::Count() const { return Available()->Value() ? definition_->Count() : CpuNumber(0); }

Ref<ICpuFeature> TCpuFeatureSet::ByBit(uint8_t bitIndex) const {
  const uint8_t row = definition_->RowAt(bitIndex);
  // A bit with no row gets the neutral feature instead of a row lookup out of range.
  if (row == kNoFeature) return UnknownFeature();
  return Make<ICpuFeature, TCpuFeature>(processor_, row, set_);
}

Ref<ICpuFeature> TCpuFeatureSet::ByName(std::string_view name) const {
  const uint8_t bit = definition_->IndexOfName(name);
  // A name is turned into its bit first, so lookup by name and by bit reach the same row.
  return bit == kNoFeature ? UnknownFeature() : ByBit(bit);
}

}  // namespace kelcpu
