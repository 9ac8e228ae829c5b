#include "cpu/FeatureSetDefinition.h"

#include <optional>

#include "cpu/ProcessorSignature.h"

namespace kelcpu {
namespace {

// The signature is read only when a row names the key and the vendor.
std::optional<uint8_t> FixedAnswer(const TProcessorContext& context, std::string_view key) {
  const uint8_t style = context.VendorRow().FeatureStyle;
  if (style != 2 && style != 3) return std::nullopt;
  Ref<IProcessorSignature> signature;
  for (const TFixedNameInfo& a : FixedNameAnswers) {
    if (a.Name != key || context.Vendor != a.Vendor) continue;
    if (!signature) signature = Make<IProcessorSignature, TProcessorSignature>(context);
    if (a.Family != kAnyValue && signature->Family()->Number()->Value() != a.Family) continue;
    if (a.Model != kAnyValue && signature->Model()->Number()->Value() != a.Model) continue;
    return a.Bit;
  }
  return std::nullopt;
}

}  // namespace

TFeatureSetDefinition::TFeatureSetDefinition(const TProcessorContext& context, uint8_t set)
    : context_(context), set_(set), style_(context.VendorRow().FeatureStyle) {
  Build();
}

// Style-0 rows first, then the processor's own style over them.
void TFeatureSetDefinition::Build() {
  entries_.fill(Entry{});
  Place(0);
  if (style_ != 0) Place(style_);
  count_ = 0;
  for (const Entry& e : entries_)
    if (e.row != kNoFeature) ++count_;
}

void TFeatureSetDefinition::Place(uint8_t style) {
  for (size_t r = 0; r < FeatureDetails.size(); ++r) {
    const TFeatureDetail& row = FeatureDetails[r];
    if (row.Style == style && InFeatureSets(row.Sets, set_))
      entries_[row.BitIndex] = Entry{static_cast<uint8_t>(r), row.ShortName};
  }
}

uint8_t TFeatureSetDefinition::RowAt(uint8_t bitIndex) const {
  return bitIndex < entries_.size() ? entries_[bitIndex].row : kNoFeature;
}

// A fixed answer wins even when its bit is empty or holds another row.
uint8_t TFeatureSetDefinition::IndexOfName(std::string_view name) const {
  const std::string key = FeatureNameKey(name);
  if (std::optional<uint8_t> fixed = FixedAnswer(context_, key)) return *fixed;
  for (size_t bit = 0; bit < entries_.size(); ++bit)
    if (entries_[bit].shortName == key) return static_cast<uint8_t>(bit);
  return kNoFeature;
}

}  // namespace kelcpu
