#include "platform/simulated/SimulatedCpus.h"

namespace zelvo::platform {

TSimulatedCpus::TSimulatedCpus(std::vector<CpuidTable> processors, bool hasAffinitySetter, CpuLayout layout)
    : processors_(std::move(processors)), hasSetter_(hasAffinitySetter), online_(std::move(layout.Online)) {
  if (processors_.empty()) processors_.emplace_back();
  for (uint32_t i = static_cast<uint32_t>(online_.size()); i < processors_.size(); ++i)
    online_.push_back(online_.empty() ? i : online_.back() + 1);
  online_.resize(processors_.size());
  affinity_ = std::move(layout.StartAffinity);
  if (affinity_.Empty())
    for (uint32_t cpu : online_) affinity_.Add(cpu);
}

uint32_t TSimulatedCpus::ProcessorCount() { return static_cast<uint32_t>(processors_.size()); }

uint32_t TSimulatedCpus::ProcessorNumber(uint32_t index) { return index < online_.size() ? online_[index] : index; }

uint32_t TSimulatedCpus::CurrentProcessor() const {
  for (uint32_t i = 0; i < online_.size(); ++i)
    if (affinity_.Has(online_[i])) return i;
  return 0;
}

CpuidRegisters TSimulatedCpus::Cpuid(uint32_t leaf, uint32_t subleaf) {
  ++cpuidCalls_;
  const CpuidTable& table = processors_[CurrentProcessor()];
  auto it = table.find({leaf, subleaf});
  return it == table.end() ? CpuidRegisters{} : it->second;
}

AffinitySetter TSimulatedCpus::LookupAffinitySetter(std::string_view, std::string_view) {
  if (!hasSetter_) return {};
  return [this](const CpuSet& set) {
    ++setterCalls_;
    if (recordHistory_) affinityHistory_.push_back(set);
    // As the kernel does, a set without an online processor is refused and changes nothing.
    for (uint32_t cpu : online_)
      if (set.Has(cpu)) {
        affinity_ = set;
        return;
      }
  };
}

}  // namespace zelvo::platform
