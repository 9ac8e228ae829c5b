#include "platform/simulated/SimulatedCpus.h"

#include <bit>

namespace zelvo::platform {

TSimulatedCpus::TSimulatedCpus(std::vector<CpuidTable> processors, bool hasAffinitySetter)
    : processors_(std::move(processors)), hasSetter_(hasAffinitySetter) {
  if (processors_.empty()) processors_.emplace_back();
  const size_t n = processors_.size();
  mask_ = n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
}

uint32_t TSimulatedCpus::ProcessorCount() { return static_cast<uint32_t>(processors_.size()); }

uint32_t TSimulatedCpus::CurrentProcessor() const {
  if (mask_ == 0) return 0;
  const uint32_t lowest = static_cast<uint32_t>(std::countr_zero(mask_));
  return lowest < processors_.size() ? lowest : 0;
}

CpuidRegisters TSimulatedCpus::Cpuid(uint32_t leaf, uint32_t subleaf) {
  ++cpuidCalls_;
  const CpuidTable& table = processors_[CurrentProcessor()];
  auto it = table.find({leaf, subleaf});
  return it == table.end() ? CpuidRegisters{} : it->second;
}

AffinitySetter TSimulatedCpus::LookupAffinitySetter(std::string_view, std::string_view) {
  if (!hasSetter_) return {};
  return [this](uint64_t mask) {
    ++setterCalls_;
    maskHistory_.push_back(mask);
    mask_ = mask;
  };
}

}  // namespace zelvo::platform
